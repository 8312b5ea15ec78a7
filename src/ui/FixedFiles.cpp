/*
 * Turns the FixedFile statements into file names and pictures. nameOf fills in a run's number,
 * zero-padded to its digits, and puts the folder in front. load reads names under the design
 * folder through Pictures::design and all other names from below the application folder.
 * picturesOf expands a run into one FixedPicture per number from low to high, each carrying its
 * entry's part, questions and missing text.
 */
#include "ui/FixedFiles.h"

#include "platform/Paths.h"
#include "ui/Pictures.h"

namespace FixedFiles {

namespace {
const QString kDesign = QStringLiteral("Beeld/design/");

FixedPicture pictureOf(const FixedFile& file, const QString& name) {
    FixedFile unnumbered = file;
    // With no digits, nameOf leaves the pattern's %1 in place, so entry names the whole run, as in
    // "Beeld/blokje%1.gif".
    unnumbered.digits = 0;
    return {name,           Paths::underApp(name), file.part,
            file.questions, file.without,          nameOf(unnumbered)};
}
} // namespace

QString nameOf(const FixedFile& file, int number) {
    QString name = QString::fromLatin1(file.pattern);
    if (file.digits > 0)
        name = name.arg(number, file.digits, 10, QLatin1Char('0'));
    if (file.folder)
        name = QString::fromLatin1(file.folder) + QLatin1Char('/') + name;
    return name;
}

// The screens' design pictures are kept while their files stay as they are.
Picture load(const FixedFile& file, int number) {
    const QString name = nameOf(file, number);
    // "Beeld/design/x.gif" is asked of Pictures::design as "x.gif".
    if (name.startsWith(kDesign))
        return Pictures::design(name.mid(kDesign.size()));
    return Picture::load(Paths::underApp(name));
}

std::vector<FixedPicture> picturesOf(const FixedFile& file) {
    if (file.digits == 0)
        return {pictureOf(file, nameOf(file))};
    std::vector<FixedPicture> pictures;
    // A run with low above high yields no pictures.
    for (int number = file.low; number <= file.high; ++number)
        pictures.push_back(pictureOf(file, nameOf(file, number)));
    return pictures;
}

std::vector<FixedPicture> picturesOf(std::span<const FixedFile> row) {
    std::vector<FixedPicture> pictures;
    for (const FixedFile& file : row)
        for (FixedPicture& picture : picturesOf(file))
            pictures.push_back(std::move(picture));
    return pictures;
}

FixedPicture decorationNamed(const QString& name) {
    FixedPicture picture;
    picture.name = name;
    picture.path = Paths::underApp(name);
    // The name stands as its own entry, and the part stays Decoration.
    picture.entry = name;
    return picture;
}

} // namespace FixedFiles
