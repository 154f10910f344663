#include "program_paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The program's file name and the folder under apps/ of the build tree that builds it.
struct ProgramNames {
    QString fileName;
    QString buildFolder;
};

ProgramNames namesOf(Program program) {
    switch (program) {
    case Program::Biteclock:
        return {QStringLiteral("Biteclock"), QStringLiteral("biteclock")};
    case Program::Bitetray:
        return {QStringLiteral("Bitetray"), QStringLiteral("tray")};
    case Program::Cli:
        return {QStringLiteral("biteclock-cli"), QStringLiteral("cli")};
    }
    return {};
}

bool isProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString programFileName(Program program) {
    return namesOf(program).fileName;
}

QString siblingProgramPath(Program program, const QString& runningFolder) {
    if (runningFolder.isEmpty()) {
        return {};
    }
    const QDir folder(runningFolder);
    const QString name = programFileName(program);
    // The build tree first: an installed folder never has apps/<folder>/ beside it, and a build tree
    // never has the programs side by side.
    for (const QString& candidate :
         {folder.filePath(QStringLiteral("../%1/%2").arg(namesOf(program).buildFolder, name)),
          folder.filePath(name)}) {
        if (isProgram(candidate)) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}
