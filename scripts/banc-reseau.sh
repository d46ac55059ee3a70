#!/bin/sh
# Test rig of a class folder shared over the network: an SSH file server on
# 127.0.0.1 (SFTP only, throw-away keys, a free port) and one of its folders
# mounted twice with sshfs, as two PCs of a room would. Runs the network
# cases of shared_tst_verrous through the two mounts, first with the client caches
# off, then with sshfs's default caches.
#
#   scripts/banc-reseau.sh build/tests/shared/shared_tst_verrous [cas de test...]
#
# Exit 77 (skipped, for ctest) where sshd, sshfs or FUSE is unavailable.
# Everything it starts is stopped by its saved process id, every mount
# unmounted, its temporary folder removed.
set -u

tst=${1:?"usage : $0 chemin/de/shared_tst_verrous [cas de test...]"}
shift
cas=${*:-deuxMontages tenantTueSurUnMontage}
passe() { echo "banc-reseau : ignoré, $1" >&2; exit 77; }

sshd=$(command -v sshd || echo /usr/sbin/sshd)
[ -x "$sshd" ] || passe "sshd est absent (paquet openssh-server)."
command -v sshfs >/dev/null || passe "sshfs est absent (paquet sshfs)."
demonte=$(command -v fusermount3 || command -v fusermount) || passe "fusermount est absent (paquet fuse3)."
[ -c /dev/fuse ] && [ -r /dev/fuse ] || passe "/dev/fuse n'est pas accessible (FUSE indisponible ici)."

T=$(mktemp -d /tmp/banc-reseau.XXXXXX)
pid_sshd=""
pids_sshfs=""
montes=""
nettoie() {
    for m in $montes; do "$demonte" -u "$m" 2>/dev/null || "$demonte" -uz "$m" 2>/dev/null; done
    for p in $pids_sshfs $pid_sshd; do kill "$p" 2>/dev/null; done
    for p in $pids_sshfs $pid_sshd; do wait "$p" 2>/dev/null; done
    rm -rf "$T"
}
trap nettoie EXIT
trap 'exit 1' INT TERM HUP

utilisateur=$(id -un)
ssh-keygen -q -t ed25519 -N '' -f "$T/cle_hote" || passe "ssh-keygen a échoué."
ssh-keygen -q -t ed25519 -N '' -f "$T/cle_client" || passe "ssh-keygen a échoué."
cp "$T/cle_client.pub" "$T/cles_autorisees"
chmod 600 "$T/cles_autorisees"
mkdir -p "$T/serveur" "$T/a" "$T/b"
# The privilege separation folder that sshd needs when started as root.
[ "$(id -u)" = 0 ] && mkdir -p /run/sshd

demarre_sshd() {
    cat >"$T/sshd_config" <<EOF
Port $1
ListenAddress 127.0.0.1
HostKey $T/cle_hote
PidFile $T/sshd.pid
AuthorizedKeysFile $T/cles_autorisees
AllowUsers $utilisateur
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
AllowTcpForwarding no
X11Forwarding no
Subsystem sftp internal-sftp
ForceCommand internal-sftp
EOF
    "$sshd" -D -e -f "$T/sshd_config" 2>>"$T/sshd.log" &
    pid_sshd=$!
    sleep 0.5
    kill -0 "$pid_sshd" 2>/dev/null
}

essai=0
port=0
until [ "$port" != 0 ]; do
    essai=$((essai + 1))
    [ $essai -gt 20 ] && passe "sshd ne démarre pas : $(tail -n 3 "$T/sshd.log")"
    p=$(( $(od -An -N2 -tu2 /dev/urandom) % 30000 + 20000 ))
    if demarre_sshd "$p"; then port=$p; else wait "$pid_sshd" 2>/dev/null; pid_sshd=""; fi
done

# Mounts the server folder on $1 with the sshfs options $2.
monte() {
    sshfs -f -p "$port" \
        -o "IdentityFile=$T/cle_client,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes,LogLevel=ERROR${2:+,$2}" \
        "$utilisateur@127.0.0.1:$T/serveur" "$1" 2>>"$T/sshfs.log" &
    pids_sshfs="$pids_sshfs $!"
    montes="$montes $1"
    i=0
    while ! grep -qs " $1 fuse.sshfs " /proc/mounts; do
        i=$((i + 1))
        [ $i -gt 100 ] && passe "le montage sshfs a échoué (FUSE indisponible ?) : $(tail -n 3 "$T/sshfs.log")"
        sleep 0.1
    done
}

demonte_tout() {
    for m in $montes; do "$demonte" -u "$m"; done
    for p in $pids_sshfs; do wait "$p" 2>/dev/null; done
    montes=""
    pids_sshfs=""
}

statut=0
# Caches off, as the README asks; then sshfs's defaults (caches of 20 s),
# where a write may wait but must never be refused nor lost.
for reglage in ${BANC_REGLAGES-"dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0" ""}; do
    # A heavily loaded machine can hold a network client back past the
    # rig's time checks: a failed run is shown, then made once more on
    # fresh mounts; both must fail for the rig to fail.
    for essai in 1 2; do
        echo "banc-reseau : sshfs ${reglage:-avec ses réglages par défaut}, essai $essai"
        monte "$T/a" "$reglage"
        monte "$T/b" "$reglage"
        ok=1
        # A run lasts 1.5 to 4 minutes, more on a machine loaded by other
        # work: QtTest's own limit of 5 minutes per test function is lifted.
        QTEST_FUNCTION_TIMEOUT=900000 \
        TREMPLIN_BANC_FUSE=1 TREMPLIN_BANC_A="$T/a" TREMPLIN_BANC_B="$T/b" TREMPLIN_BANC_SERVEUR="$T/serveur" \
            "$tst" $cas || ok=0
        demonte_tout
        find "$T/serveur" -mindepth 1 -delete
        if [ $ok = 1 ]; then
            break
        fi
        echo "banc-reseau : ÉCHEC à l'essai $essai" >&2
        if [ $essai = 2 ]; then
            statut=1
        fi
    done
done
exit $statut
