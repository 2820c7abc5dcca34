// Renders the program's icon (the unit, as the window draws it) into PNG
// files for the desktop menu: quarvo-icon-render OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE/quarvo.png for each size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "ui/artwork/artwork.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            quarvo::ui::paintArtwork(painter, quarvo::ui::Artwork::Unit, QRectF(0, 0, size, size));
        }
        const QString sub = QStringLiteral("%1x%1").arg(size);
        if (!QDir(folder).mkpath(sub) || !image.save(folder + "/" + sub + "/quarvo.png", "PNG")) {
            std::fprintf(stderr, "cannot write %s/%s/quarvo.png\n", argv[1], qPrintable(sub));
            return 1;
        }
    }
    return 0;
}
