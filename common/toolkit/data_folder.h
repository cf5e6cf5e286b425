#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace kit {

// Where a program keeps its files, found by the program itself, so that its statistics are one
// set however it is started (from the menu, or from a terminal in any folder):
//
//     kit::DataFolder folder(kennung.id, options.dataFolder);   // --data-folder, or empty
//     kit::ProgramInstance instance(kennung.id, folder.path());
//     if (instance.runsElsewhere()) return instance.exitStatus();
//     folder.takeOverOldFiles({"Rilo_.dat"});                  // once the copy is the only one
//
// The folder is the one given, else $XDG_DATA_HOME/<id>, else ~/.local/share/<id>; a relative
// XDG_DATA_HOME or HOME counts as unset, and an id that would name a folder elsewhere (empty,
// with a slash, or beginning with a dot) has none. The folder is made when missing. Where
// none can be had, the program runs in a private temporary folder that goes when it ends, and
// one line on standard error says that the statistics will not be kept.
class DataFolder {
  public:
    DataFolder(const QString& id, const QString& given = QString());
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Absolute; empty only when not even a temporary folder could be made (the working
    // directory is used then).
    QString path() const { return path_; }
    // A private temporary folder that goes when the program ends: nothing is kept.
    bool isTemporary() const { return temporary_ != nullptr; }

    // Earlier versions kept every game's files in ~/.brenk-games. Each named file moves into
    // the data folder, unless one of its name is there already: that one is never replaced,
    // and a line on standard error names the old one, which stays. Only into the folder
    // found by the rules above, not into a given or temporary one. The old folder goes once
    // it is empty.
    void takeOverOldFiles(const QStringList& names) const;

    // The folder the rules above find for an id, without making it; empty: none.
    static QString standardPath(const QString& id);

  private:
    QString path_;
    bool standard_ = false;
    std::unique_ptr<QTemporaryDir> temporary_;
};

// The running program's data folder, where its statistics files are read and written; empty
// until the program has set it (the working directory then).
QString dataFolder();
void setDataFolder(const QString& path, bool temporary = false);
// Whether the program's data folder is a private temporary one.
bool dataFolderIsTemporary();

}  // namespace kit
