// Build tool: writes the application icon into a hicolor icon theme tree, at
// its drawn sizes and at whole multiples of the large one, scaled without
// smoothing because the icon is pixel art.
//   icon_export SMALL.xpm LARGE.xpm OUTPUT_DIR NAME
#include <QDir>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: icon_export SMALL.xpm LARGE.xpm OUTPUT_DIR NAME\n");
        return 2;
    }
    const QImage small(QString::fromLocal8Bit(argv[1]));
    const QImage large(QString::fromLocal8Bit(argv[2]));
    if (small.isNull() || large.isNull()) {
        std::fprintf(stderr, "icon_export: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[3]));
    const QString name = QString::fromLocal8Bit(argv[4]);
    const auto write = [&](const QImage& image) {
        const QString folder = QString("%1x%1/apps").arg(image.width());
        if (!output.mkpath(folder) || !image.save(output.filePath(folder + "/" + name + ".png"))) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(output.filePath(folder)));
            return false;
        }
        return true;
    };
    bool written = write(small) && write(large);
    for (int factor : {2, 4, 8})
        written = written && write(large.scaled(large.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation));
    return written ? 0 : 1;
}
