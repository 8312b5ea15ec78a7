// The metafile reader and its drawing.
#include "FuzzQt.h"
#include "FuzzTarget.h"
#include "platform/wmf/WmfDocument.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQt::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzQt::bytes(data, size);
    // Called on every input for its own sake, whether or not parse then accepts the bytes.
    WmfDocument::looksLikeWmf(bytes);
    const auto drawing = WmfDocument::parse(bytes);
    if (!drawing)
        return 0;
    // A small fixed canvas, drawn on with a 2-pixel margin, so every drawing parse accepts is also
    // rendered.
    QImage canvas(48, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    drawing->render(painter, QRectF(2, 2, 44, 36));
    return 0;
}
