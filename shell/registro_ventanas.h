#pragma once
// The one object that hands out the program's windows. A window is created on first use,
// stays loaded until it is unloaded, and unloading destroys it; the next use creates a new
// one, with fresh controls. Asking about a window that is not loaded never loads it.
//
//   Ventanas().Ventana<Player>().Control_Click(0);      // loads Player if needed
//   Ventanas().SiCargada<InfoFile>([](InfoFile& w) { w.hide(); });  // nothing if unloaded
//   Ventanas().Descargar<SA>();
//
// A window class is created with `new W(registro)` when it has such a constructor, else with
// `new W()`; `Registrar<W>` replaces that with any factory (tests use it to inject fakes).

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>

namespace tarvel {

class RegistroVentanas {
public:
    RegistroVentanas() = default;
    RegistroVentanas(const RegistroVentanas&) = delete;
    RegistroVentanas& operator=(const RegistroVentanas&) = delete;
    ~RegistroVentanas();

    template <class W>
    void Registrar(std::function<W*()> fabrica) {
        fabricas_[typeid(W)] = [f = std::move(fabrica)]() -> QWidget* { return f(); };
    }

    // The loaded window, created (hidden) first if it is not loaded.
    template <class W>
    W& Ventana() {
        if (W* w = Buscar<W>()) return *w;
        QWidget* nueva = Crear<W>();
        cargadas_[typeid(W)] = nueva;
        return *static_cast<W*>(nueva);
    }

    // The loaded window, or nullptr; never loads it.
    template <class W>
    W* Buscar() const {
        const auto it = cargadas_.find(typeid(W));
        return it == cargadas_.end() ? nullptr : static_cast<W*>(it->second.data());
    }

    template <class W>
    bool Cargada() const {
        return Buscar<W>() != nullptr;
    }

    // Runs `accion` on the window only if it is loaded.
    template <class W, class F>
    void SiCargada(F&& accion) const {
        if (W* w = Buscar<W>()) accion(*w);
    }

    // Closes the window (its closeEvent runs, so it can let go of what it holds) and
    // destroys it once control is back in the event loop: a window may unload itself from
    // one of its own handlers. From this call on it counts as not loaded.
    template <class W>
    void Descargar() {
        DescargarTipo(typeid(W));
    }

    void DescargarTodas();

private:
    template <class W>
    QWidget* Crear() {
        const auto it = fabricas_.find(typeid(W));
        if (it != fabricas_.end()) return it->second();
        if constexpr (std::is_constructible_v<W, RegistroVentanas&>) {
            return new W(*this);
        } else if constexpr (std::is_default_constructible_v<W>) {
            return new W();
        } else {
            qFatal("La ventana %s necesita una fábrica registrada", typeid(W).name());
            return nullptr;
        }
    }

    void DescargarTipo(std::type_index tipo);

    std::map<std::type_index, std::function<QWidget*()>> fabricas_;
    // A QPointer, so a window destroyed some other way simply counts as unloaded.
    std::map<std::type_index, QPointer<QWidget>> cargadas_;
};

// The program's registry.
RegistroVentanas& Ventanas();

}  // namespace tarvel
