#pragma once
// The program's slider, drawn from pictures: a track, a progress picture that fills the track
// between the minimum end and the thumb, and three thumb faces (normal, pointer over, held).
// Horizontal (Position not 0, highest value at the right) or vertical (Position 0, highest at
// the top). While the user holds the thumb, values set from outside are ignored, so a timer
// that keeps updating the position does not fight the drag. All measures are pixels.

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace tarvel {

class Slider : public QWidget {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    int Value() const { return value_; }
    // Refused above Max, below min and while the thumb is held; raises no Change.
    void SetValue(int valor);
    int min() const { return min_; }
    void SetMin(int minimo);  // pulls Value up to the new minimum
    int Max() const { return max_; }
    void SetMax(int maximo);  // pulls Value down to the new maximum
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int paso);  // kept only when below Max; 0 jumps to the pointer
    int Position() const { return position_; }
    // Lays the control out again for the new orientation; the control keeps the size it was
    // given (place it with its final width and height).
    void SetPosition(int orientacion);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t color);  // &H00BBGGRR; takes effect at the next redraw
    const QPixmap& PictureBack() const { return pictureBack_; }
    void SetPictureBack(const QPixmap& imagen);
    const QPixmap& PictureProgress() const { return pictureProgress_; }
    void SetPictureProgress(const QPixmap& imagen);
    const QPixmap& Bar() const { return bar_; }
    void SetBar(const QPixmap& imagen);  // its length along the slider is the thumb's length
    const QPixmap& BarOver() const { return barOver_; }
    void SetBarOver(const QPixmap& imagen);
    const QPixmap& BarDown() const { return barDown_; }
    void SetBarDown(const QPixmap& imagen);
    const QPixmap& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QPixmap& icono);

    void ResetPictures();

    // The thumb's near edge, in pixels from the track's start (left, or top when vertical).
    int PosicionMando() const { return mando_; }

signals:
    void Change(int valor);
    void MouseDown(int boton, int shift, float x, float y);
    void MouseUp(int boton, int shift, float x, float y);
    void MouseMove(int boton, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    enum Cara { kCaraNormal = 0, kCaraSujeta = 1, kCaraEncima = 2 };

    bool Horizontal() const { return position_ != 0; }
    int LargoMando() const;                       // T
    int LargoPista() const;                       // K
    double ALoLargo(const QMouseEvent* e) const;  // P
    void ColocarDesdeValor();
    void ValorDesdeMando();
    void CentrarMandoEn(double p);
    void DibujarSlider(Cara cara, bool colocarDesdeValor);
    const QPixmap& CaraMando() const;
    void AlTemporizador();

    int value_ = 0;
    int min_ = 0;
    int max_ = 100;
    int largeChange_ = 0;
    int position_ = 0;
    std::uint32_t backColor_ = 0x8000000F;
    QPixmap pictureBack_, pictureProgress_, bar_, barOver_, barDown_, mouseIcon_;
    // Without a picture of their own the over and held faces show the thumb face.
    bool barOverPropia_ = false;
    bool barDownPropia_ = false;

    int mando_ = 0;
    bool arrastrando_ = false;
    bool sujeto_ = false;
    bool encima_ = false;
    Cara cara_ = kCaraNormal;
    QTimer overTimer_;
};

}  // namespace tarvel
