#pragma once
// A data folder of a test's own for as long as it lives: the backups a test
// keeps or lists are only its own.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quarvo::ui {

struct OwnDataFolder {
    OwnDataFolder() : saved(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    }
    ~OwnDataFolder() { qputenv("XDG_DATA_HOME", saved); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    QTemporaryDir folder;
    QByteArray saved;
};

}  // namespace quarvo::ui
