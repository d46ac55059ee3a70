// What the fuzz targets share: a working folder made current once, holding
// the programs' data files, and the writing of an input into a file.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {
// Creates the working folder (once) and makes it current.
void prepare();
// Writes bytes into a file of the working folder (a bare name, or "a:").
void ecrit(const QString &nom, const QByteArray &octets);
// Stops the run: a property did not hold.
[[noreturn]] void echec(const char *quoi);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
