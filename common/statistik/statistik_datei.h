#pragma once

#include <QString>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

// The statistics file of a program in a directory (empty: the working directory).
QString statistikpfad(Programm programm, const QString& verzeichnis = QString());

enum class Ladeergebnis {
    gelesen,         // the file existed and was read (values it lacked have new-file values)
    angelegt,        // there was none; a new file was written
    nicht_angelegt,  // there was none and none could be written; the values are new-file ones
    unlesbar,        // something of that name exists but cannot be read; new-file values
};

// Reads the program's file into the fields of its layout, or creates a new one.
Ladeergebnis Statistik_laden(Spielstand& stand, Programm programm,
                             const QString& verzeichnis = QString());

// Writes all values of the layout, replacing the file as a whole or not at all.
// Returns false when the file could not be written; the old file is then unchanged.
bool Statistik_speichern(const Spielstand& stand, Programm programm,
                         const QString& verzeichnis = QString());

}  // namespace kit
