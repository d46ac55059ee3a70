# Sourced by the scripts of this folder: installe_paquets NAME... installs
# the Debian packages among NAME... that are missing (root needed then).
installe_paquets() {
    manquants=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
    done
    [ -n "$manquants" ] || return 0
    echo "Installation des paquets :$manquants"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Ces paquets manquent ; relancez la commande en tant que root (sudo)." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $manquants </dev/null
}
