// A reproducible random source: a linear congruential sequence from a seed.
#pragma once

#include "plateforme.h"

namespace tests {
class HasardFixe : public cadre::Hasard {
public:
    explicit HasardFixe(quint32 graine = 1) : m_etat(graine) {}
    // The program's own seeding is ignored: the draws stay reproducible.
    void amorce(quint32) override {}
    double tire() override
    {
        m_etat = m_etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_etat >> 11) / double(1ULL << 53);
    }

private:
    quint64 m_etat;
};
}
