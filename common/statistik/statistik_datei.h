#pragma once

#include <QString>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

// The statistics file of a program in a directory (empty: the program's data folder, see
// kit::dataFolder).
QString statistikpfad(const Statistiklayout& layout, const QString& verzeichnis = QString());

enum class Ladeergebnis {
    gelesen,         // the file existed and was read (values it lacked or that could not be read
                     // have new-file values)
    angelegt,        // there was none; a new file was written
    nicht_angelegt,  // there was none and none could be written; the values are new-file ones
    unlesbar,        // something of that name exists but cannot be read; new-file values
};

// Reads the program's file into the fields of its layout, or creates a new one. Leftover
// temporary files of earlier saves that were cut short are removed first. The values read
// are remembered for Statistik_speichern_wenn_geaendert; after `unlesbar` the file is never
// written in this run.
Ladeergebnis Statistik_laden(Spielstand& stand, const Statistiklayout& layout,
                             const QString& verzeichnis = QString());

// Writes all values of the layout, replacing the file as a whole or not at all, unless the
// file exists but could not be read (then it is left alone). A file whose text was not read
// cleanly is first kept beside it, byte for byte, as "<name>.unlesbar" (".unlesbar.2" and on
// beside earlier ones, with no last number; none is ever replaced); without that copy nothing
// is written. The new file is synced to the disk before it replaces the old one, its folder
// after. Returns false when nothing was written; the old file is then unchanged.
bool Statistik_speichern(const Spielstand& stand, const Statistiklayout& layout,
                         const QString& verzeichnis = QString());

// What a program does when it ends: writes the file only when its values changed since they
// were read or last written. Returns whether the file holds them.
bool Statistik_speichern_wenn_geaendert(const Spielstand& stand, const Statistiklayout& layout,
                                        const QString& verzeichnis = QString());

}  // namespace kit
