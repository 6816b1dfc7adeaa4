#pragma once
// The program's push button: no text, a background colour, an optional background picture
// and, in its graphical style (Style 1), one of four faces chosen by its state. It notices the
// pointer leaving by itself with a 10 ms timer, and raises Click only when the mouse button
// is released over it. All measures are pixels.

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace tarvel {

class Button : public QWidget {
    Q_OBJECT
public:
    // A face: std::nullopt is "no picture" (the face falls back to PictureNormal); a null
    // QPixmap is an empty picture, which draws nothing at all.
    using Picture = std::optional<QPixmap>;

    explicit Button(QWidget* parent = nullptr);

    void SetButtonColor(std::uint32_t color);  // &H00BBGGRR, system colours allowed
    const QPixmap& PictureBack() const { return pictureBack_; }
    void SetPictureBack(const QPixmap& imagen);
    void SetPictureNormal(Picture imagen);
    void SetPictureOver(Picture imagen);
    void SetPictureDown(Picture imagen);
    void SetPictureDisabled(Picture imagen);
    void SetPictureAlign(int alineacion);  // 0 centre, 1 top, 2 bottom, 3 left, 4 right
    int Style() const { return style_; }
    void SetStyle(int estilo);  // 1 draws the faces
    void SetSelected(bool seleccionado);
    void SetUseMaskColor(bool usar);
    void SetMaskColor(std::uint32_t color);

signals:
    void Click();
    void MouseDown(int boton, int shift, float x, float y);
    void MouseMove(int boton, int shift, float x, float y);
    void MouseUp(int boton, int shift, float x, float y);
    void MouseIn(int shift);
    void MouseOut(int shift);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    enum Cara { kNormal, kOver, kDown, kDisabled, kNinguna };
    struct Pulsacion {
        int boton = 0;
        int shift = 0;
        float x = 0;
        float y = 0;
    };

    void SetCara(Cara cara, Picture imagen);
    void Redibujar();
    Cara CaraElegida() const;
    bool Dentro(float x, float y) const;
    void Pulsar(const Pulsacion& p);
    void AlTemporizador();

    std::uint32_t buttonColor_;
    QPixmap pictureBack_;
    Picture caras_[4];
    int pictureAlign_ = 0;
    int style_ = 0;
    bool selected_ = false;
    bool useMaskColor_ = false;
    std::uint32_t maskColor_;

    bool pulsado_ = false;
    bool encima_ = false;
    bool pulsacionEntregada_ = false;  // a press reached us since the last release
    Pulsacion ultima_;
    QTimer overTimer_;
    Cara dibujada_ = kNinguna;  // the face the control shows until its next redraw
};

}  // namespace tarvel
