#include "engine/almacen_indice.h"

#include <sqlite3.h>

#include <optional>
#include <system_error>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// Raised with every change of the tables below: an index written by another version is
// rebuilt, never read.
constexpr int kVersion = 1;

constexpr const char* kEsquema =
    "CREATE TABLE proyectos ("
    " ruta BLOB NOT NULL UNIQUE,"
    " tamano INTEGER NOT NULL, modificado INTEGER NOT NULL,"
    " volumen INTEGER NOT NULL, indice INTEGER NOT NULL,"
    " bak INTEGER NOT NULL, legible INTEGER NOT NULL,"
    " referencias BLOB NOT NULL, suma INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";

// The references of a project, each ended by a zero byte: no stored path holds one.
std::string juntar(const Lista& referencias) {
    std::string bytes;
    for (const std::string& r : referencias) {
        bytes += r;
        bytes += '\0';
    }
    return bytes;
}

// A sum of everything a row says of its project. The database checks its own structure, not
// what a row holds: a row whose bytes changed on the disk is caught here.
std::int64_t Suma(const ProyectoIndexado& p, std::string_view referencias) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    const auto mezclar = [&h](std::string_view bytes) {
        for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;  // where one field ends
    };
    mezclar(p.ruta);
    for (const std::uint64_t n :
         {p.huella.tamano, std::uint64_t(p.huella.modificado), p.huella.volumen, p.huella.indice,
          std::uint64_t(p.copiaBAK), std::uint64_t(p.legible)}) {
        mezclar(std::string_view(reinterpret_cast<const char*>(&n), sizeof n));
    }
    mezclar(referencias);
    return std::int64_t(h);
}

Lista separar(std::string_view bytes) {
    Lista referencias;
    while (!bytes.empty()) {
        const auto fin = bytes.find('\0');
        referencias.emplace_back(bytes.substr(0, fin));
        if (fin == std::string_view::npos) break;
        bytes.remove_prefix(fin + 1);
    }
    return referencias;
}

std::string_view columnaBytes(sqlite3_stmt* s, int i) {
    const void* datos = sqlite3_column_blob(s, i);
    const int largo = sqlite3_column_bytes(s, i);
    return datos ? std::string_view(static_cast<const char*>(datos), std::size_t(largo))
                 : std::string_view{};
}

class Sentencia {
public:
    Sentencia() = default;
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    ~Sentencia() { sqlite3_finalize(s_); }
    bool preparar(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_ = nullptr;
};

void quitarBase(const fs::path& archivo) {
    std::error_code ec;
    for (const char* cola : {"", "-journal", "-wal", "-shm"}) {
        fs::remove(fs::path(archivo).concat(cola), ec);
    }
}

// Closed after every statement made on it is finalized: it is declared before them.
struct Conexion {
    sqlite3* db;
    ~Conexion() { sqlite3_close(db); }
};

class AlmacenSqlite : public AlmacenIndice {
public:
    AlmacenSqlite(sqlite3* db, fs::path archivo)
        : conexion_{db}, db_(db), archivo_(std::move(archivo)) {}
    ~AlmacenSqlite() override { deshacer(); }

    bool preparar() {
        return insertar_.preparar(db_,
                                  "INSERT OR REPLACE INTO proyectos (ruta, tamano, modificado, "
                                  "volumen, indice, bak, legible, referencias, suma) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)") &&
               borrar_.preparar(db_, "DELETE FROM proyectos WHERE ruta = ?1");
    }

    bool empezar() override {
        enTransaccion_ = ejecutar("BEGIN IMMEDIATE");
        return enTransaccion_;
    }

    bool huellas(std::unordered_map<std::string, HuellaGuardada>& destino) override {
        Sentencia s;
        if (!s.preparar(db_,
                        "SELECT ruta, tamano, modificado, volumen, indice, legible FROM proyectos"))
            return false;
        int r;
        while ((r = sqlite3_step(s.get())) == SQLITE_ROW) {
            HuellaGuardada h;
            h.huella.tamano = std::uint64_t(sqlite3_column_int64(s.get(), 1));
            h.huella.modificado = sqlite3_column_int64(s.get(), 2);
            h.huella.volumen = std::uint64_t(sqlite3_column_int64(s.get(), 3));
            h.huella.indice = std::uint64_t(sqlite3_column_int64(s.get(), 4));
            h.legible = sqlite3_column_int(s.get(), 5) != 0;
            destino.emplace(std::string(columnaBytes(s.get(), 0)), h);
        }
        return r == SQLITE_DONE;
    }

    bool guardar(const ProyectoIndexado& p) override {
        sqlite3_stmt* s = insertar_.get();
        const std::string referencias = juntar(p.referencias);
        sqlite3_reset(s);
        sqlite3_bind_blob(s, 1, p.ruta.data(), int(p.ruta.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, sqlite3_int64(p.huella.tamano));
        sqlite3_bind_int64(s, 3, sqlite3_int64(p.huella.modificado));
        sqlite3_bind_int64(s, 4, sqlite3_int64(p.huella.volumen));
        sqlite3_bind_int64(s, 5, sqlite3_int64(p.huella.indice));
        sqlite3_bind_int(s, 6, p.copiaBAK ? 1 : 0);
        sqlite3_bind_int(s, 7, p.legible ? 1 : 0);
        // A project that names nothing still has its (empty) list: never a NULL.
        sqlite3_bind_blob(s, 8, referencias.data(), int(referencias.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 9, Suma(p, referencias));
        const bool hecho = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return hecho;
    }

    bool olvidar(std::string_view ruta) override {
        sqlite3_stmt* s = borrar_.get();
        sqlite3_reset(s);
        sqlite3_bind_blob(s, 1, ruta.data(), int(ruta.size()), SQLITE_TRANSIENT);
        const bool hecho = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return hecho;
    }

    bool confirmar() override {
        if (!enTransaccion_) return false;
        enTransaccion_ = false;
        if (ejecutar("COMMIT")) return true;
        ejecutar("ROLLBACK");
        return false;
    }

    void deshacer() override {
        if (!enTransaccion_) return;
        enTransaccion_ = false;
        ejecutar("ROLLBACK");
    }

    bool recorrer(const std::function<void(const ProyectoIndexado&)>& visitar) override {
        Sentencia s;
        if (!s.preparar(db_,
                        "SELECT ruta, tamano, modificado, volumen, indice, bak, legible, "
                        "referencias, suma FROM proyectos"))
            return false;
        ProyectoIndexado p;
        int r;
        while ((r = sqlite3_step(s.get())) == SQLITE_ROW) {
            p.ruta = columnaBytes(s.get(), 0);
            p.huella.tamano = std::uint64_t(sqlite3_column_int64(s.get(), 1));
            p.huella.modificado = sqlite3_column_int64(s.get(), 2);
            p.huella.volumen = std::uint64_t(sqlite3_column_int64(s.get(), 3));
            p.huella.indice = std::uint64_t(sqlite3_column_int64(s.get(), 4));
            p.copiaBAK = sqlite3_column_int(s.get(), 5) != 0;
            p.legible = sqlite3_column_int(s.get(), 6) != 0;
            const std::string_view referencias = columnaBytes(s.get(), 7);
            if (Suma(p, referencias) != sqlite3_column_int64(s.get(), 8)) {
                // Not to be trusted again: the next opening starts from nothing. The open
                // connection keeps reading the file it has, which no one else will see.
                quitarBase(archivo_);
                return false;
            }
            p.referencias = separar(referencias);
            visitar(p);
        }
        return r == SQLITE_DONE;
    }

private:
    bool ejecutar(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    Conexion conexion_;
    sqlite3* db_;
    Sentencia insertar_, borrar_;
    bool enTransaccion_ = false;
    fs::path archivo_;
};

// A single text answer of one statement, or nothing when it failed.
std::optional<std::string> consultar(sqlite3* db, const char* sql) {
    Sentencia s;
    if (!s.preparar(db, sql) || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
    const auto* texto = sqlite3_column_text(s.get(), 0);
    return texto ? std::string(reinterpret_cast<const char*>(texto)) : std::string();
}

sqlite3* abrirBase(const fs::path& archivo) {
    sqlite3* db = nullptr;
    const std::u8string utf8 = archivo.u8string();
    const std::string nombre(utf8.begin(), utf8.end());
    if (sqlite3_open_v2(nombre.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // Another program of ours refreshing at the same time: wait for it a little.
    sqlite3_busy_timeout(db, 2000);
    return db;
}

// Whole, of this version, and writable now: anything else is not worth keeping.
bool digna(sqlite3* db) {
    const auto revision = consultar(db, "PRAGMA quick_check");
    if (!revision || *revision != "ok") return false;
    const auto version = consultar(db, "PRAGMA user_version");
    if (!version || *version != std::to_string(kVersion)) return false;
    // A lock held by another program that does not end: taken as a damaged index.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

}  // namespace

bool AlmacenIndiceCompilado() {
    return true;
}

std::unique_ptr<AlmacenIndice> AlmacenIndice::Abrir(const fs::path& archivo) {
    if (archivo.empty()) return nullptr;
    std::error_code ec;
    fs::create_directories(archivo.parent_path(), ec);
    sqlite3* db = abrirBase(archivo);
    if (db && !digna(db)) {
        sqlite3_close(db);
        quitarBase(archivo);
        db = abrirBase(archivo);
        // The tables and the version go in together: a kill in between leaves a file with
        // neither, which the next opening replaces again.
        if (db && sqlite3_exec(db, (std::string("BEGIN;") + kEsquema + "COMMIT;").c_str(), nullptr,
                               nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    if (!db) return nullptr;
    auto almacen = std::make_unique<AlmacenSqlite>(db, archivo);
    if (!almacen->preparar()) return nullptr;
    return almacen;
}

}  // namespace tarvel
