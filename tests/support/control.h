#pragma once
// A window's control found by the name the program gives it (its objectName), for tests and
// benchmarks that drive controls the window keeps to itself:
//
//   clic(Control<Button>(form, "CommandBorrado"));
//   Control<QLabel>(form, "TextNum1(2)")->text();   // a control array: its index in brackets
//
// A name the window does not have, or a control of another kind, throws: the test fails
// there, naming the control, rather than crash on a null pointer.

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tarvel::prueba {

template <class T>
T* Control(const QObject& ventana, const QString& nombre) {
    if (T* control = ventana.findChild<T*>(nombre)) return control;
    throw std::logic_error(std::string(ventana.metaObject()->className()) +
                           " no tiene el control " + nombre.toStdString() + " de tipo " +
                           typeid(T).name());
}

}  // namespace tarvel::prueba
