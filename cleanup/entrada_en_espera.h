#pragma once
// While a deletion run works on the files, the person's clicks, keys, wheel turns and drops on
// the program's windows are dropped and the wait cursor is shown: nothing they do may start,
// close or change what the run depends on, yet the windows go on painting, their timers tick
// and the player plays. Dropped, not kept for later: a click held back would land, once the
// run is over, on windows the run has changed. The main window's close request goes through:
// it ends the program, which lets the run finish the file it is on; so does every close once
// the program is ending (its end closes every window, and one refusal would call it off).

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tarvel {

class EntradaEnEspera : public QObject {
public:
    explicit EntradaEnEspera(QWidget* principal);
    ~EntradaEnEspera() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> principal_;
    bool saliendo_ = false;
};

}  // namespace tarvel
