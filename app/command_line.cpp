// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line.
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// The parser and the two options it knows; its texts are the help's.
struct Parser {
    Parser() {
        // Single-dash words are Qt's own options (-platform, -style); read as bundles of short
        // options, "-platformtheme" would hold an "h" and ask for help.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Клевуня: a small fishing game with a Russian interface.\n"
                           "It also takes Qt's own options, such as -platform and -style."));
        parser.addOption(help);
        parser.addOption(version);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
};

QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("klevunya")
                               : QFileInfo(arguments.constFirst()).fileName();
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerInfoOptions(const QStringList& arguments) {
    Parser p;
    // Errors wait for RefuseOtherArguments: Qt's options are still among the arguments here.
    (void)p.parser.parse(arguments);
    if (p.parser.isSet(p.help)) {
        // Without an application the parser cannot know the program's name.
        QString text = p.parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), ProgramName(arguments));
        Print(stdout, text);
        return EXIT_SUCCESS;
    }
    if (p.parser.isSet(p.version)) {
        Print(stdout, ProgramName(arguments) + QStringLiteral(" " KLEVUNYA_VERSION "\n"));
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

std::optional<int> RefuseOtherArguments(const QStringList& arguments) {
    Parser p;
    QString error;
    if (!p.parser.parse(arguments)) {
        error = p.parser.errorText();
    } else if (!p.parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1'.")
                    .arg(p.parser.positionalArguments().constFirst());
    } else {
        return std::nullopt;
    }
    const QString name = ProgramName(arguments);
    Print(stderr,
          QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, error));
    return EXIT_FAILURE;
}

}  // namespace app
