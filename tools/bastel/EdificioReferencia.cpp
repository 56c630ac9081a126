#include "tools/bastel/EdificioReferencia.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/Numeros.h"

namespace bastel {

Clase claseDeInclinacion(float tilt) {
  if (tilt < 60.0f) return Clase::Cubierta;
  if (tilt >= 120.0f) return Clase::Suelo;
  return Clase::Fachada;
}

Orientacion orientacionDe(float angNorte) {
  float a = std::fmod(angNorte, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 300.0f || a < 60.0f) return Orientacion::N;
  if (a < 111.0f) return Orientacion::E;
  if (a < 162.0f) return Orientacion::SE;
  if (a < 198.0f) return Orientacion::S;
  if (a < 249.0f) return Orientacion::SO;
  return Orientacion::O;
}

Columna columnaDe(Orientacion o) {
  switch (o) {
    case Orientacion::N: return Norte;
    case Orientacion::E:
    case Orientacion::O: return EsteOeste;
    case Orientacion::SE:
    case Orientacion::SO: return SuresteSuroeste;
    case Orientacion::S: return Sur;
  }
  return Norte;
}

int bandaDe(double porcentaje) {
  const long p = std::lround(porcentaje);
  if (p <= 10) return 0;
  return static_cast<int>(std::min<long>(numeroBandas - 1, (p - 1) / 10));
}

double gananciaMedia(const TablaLeida& tabla) {
  double suma = 0, area = 0;
  for (const auto& z : tabla.zonas) {
    if (!z.habitable) continue;
    suma += static_cast<double>(z.area) * z.ganancia;
    area += z.area;
  }
  return area > 0 ? suma / area : 0.0;
}

bool cargaInternaAlta(const TablaLeida& tabla) { return gananciaMedia(tabla) > umbralCargaAlta; }

const Bloque* Libreria::buscar(const std::string& palabra, const std::string& nombre) const {
  for (const FicheroRegistros* f : {entrada, catalogo})
    if (f)
      if (const Bloque* b = f->registro(palabra, nombre)) return b;
  return nullptr;
}

namespace {

float real(const Bloque& b, const char* clave, float defecto) {
  const auto v = b.valor(clave);
  double d = 0;
  if (!v || !plataforma::convertirDoubleC(*v, d)) return defecto;
  return static_cast<float>(d);
}

std::string tipoDe(const Bloque& b) { return b.valor("TYPE").value_or(""); }

// Names of a quoted list value ( "a", "b" ).
std::vector<std::string> nombresLista(const Bloque& b, const char* clave) {
  std::vector<std::string> r;
  b.lector().leerListaTextos(clave, r);
  for (auto& n : r) n = sinComillas(n);
  return r;
}

// Layer thicknesses of a LAYERS record; -1 where the list keeps the
// material's own ("&d") or gives none.
std::vector<float> espesoresLista(const Bloque& capas, std::size_t n) {
  std::vector<float> e(n, -1.0f);
  capas.lector().leerListaReales("THICKNESS", e);
  e.resize(n, -1.0f);
  return e;
}

struct Capas {
  const Bloque* construccion = nullptr;
  const Bloque* capas = nullptr;  // LAYERS constructions only
  std::vector<std::string> materiales;
};

std::optional<Capas> capasDe(const Libreria& lib, const std::string& nombre, std::string& error) {
  Capas c;
  c.construccion = lib.buscar("CONSTRUCTION", nombre);
  if (!c.construccion) {
    error = "No se encuentra: " + nombre;
    return std::nullopt;
  }
  if (tipoDe(*c.construccion) != "LAYERS") return c;
  const std::string nombreCapas = sinComillas(c.construccion->valor("LAYERS").value_or(""));
  c.capas = lib.buscar("LAYERS", nombreCapas);
  if (!c.capas) {
    error = "No se encuentra: " + nombreCapas;
    return std::nullopt;
  }
  c.materiales = nombresLista(*c.capas, "MATERIAL");
  if (c.materiales.empty()) {
    error = "LAYERS sin materiales: " + nombreCapas;
    return std::nullopt;
  }
  for (const auto& m : c.materiales)
    if (!lib.buscar("MATERIAL", m)) {
      error = "No se encuentra: " + m;
      return std::nullopt;
    }
  return c;
}

}  // namespace

std::optional<double> resistenciaCapas(const Libreria& lib, const std::string& construccion, std::string& error) {
  const auto c = capasDe(lib, construccion, error);
  if (!c) return std::nullopt;
  if (!c->capas) {
    const float u = real(*c->construccion, "U-VALUE", 0.0f);
    if (!(u > 0.0f)) {
      error = "Construcción sin capas ni U-VALUE: " + construccion;
      return std::nullopt;
    }
    return 1.0 / u;
  }
  const auto espesores = espesoresLista(*c->capas, c->materiales.size());
  double R = 0;
  for (std::size_t i = 0; i < c->materiales.size(); ++i) {
    const Bloque& m = *lib.buscar("MATERIAL", c->materiales[i]);
    if (tipoDe(m) == "RESISTANCE") {
      R += real(m, "RESISTANCE", 0.0f);
      continue;
    }
    const float lambda = real(m, "CONDUCTIVITY", 0.0f);
    float e = real(m, "THICKNESS", 0.0f);
    const bool conMasa = m.valor("DENSITY") && m.valor("SPECIFIC-HEAT");
    // A layer without density or heat capacity is a plain resistance of its
    // own thickness; the others take the LAYERS thickness where it is given.
    if (conMasa && espesores[i] != -1.0f) e = espesores[i];
    if (lambda > 0.0f) R += static_cast<double>(e) / lambda;
    else if (!conMasa) R += 1e10;
  }
  return R;
}

namespace {

const std::vector<std::string> kindsOpacos{"EXTERIOR-WALL", "ROOF", "UNDERGROUND-WALL"};
const std::vector<std::string> kindsElementos{"EXTERIOR-WALL", "ROOF", "UNDERGROUND-WALL", "INTERIOR-WALL",
                                              "WINDOW", "DOOR"};

bool esSombraPropia(const std::string& clave) {
  for (const char* prefijo : {"OVERHANG-", "LEFT-FIN-", "RIGHT-FIN-", "LAMAS-"})
    if (clave.rfind(prefijo, 0) == 0) return true;
  return clave == "SETBACK" || clave == "POSITION-LAMAS" || clave == "SHADING-SCH" || clave == "CONDUCT-SCH";
}

class Constructor {
 public:
  Constructor(FicheroRegistros entrada, const FicheroRegistros* catalogo, const TablaLeida& tabla,
              const LimitesZona& limites, const Peliculas& peliculas)
      : entrada_(std::move(entrada)), catalogo_(catalogo), tabla_(tabla), limites_(limites), pel_(peliculas) {}

  std::optional<Resultado> construir(std::string& error) {
    if (!comprobarTabla(error)) return std::nullopt;
    if (!tipoEdificio(error)) return std::nullopt;
    calcularPorcentajes();
    for (const auto& fila : tabla_.elementos)
      if (!elemento(fila, error)) return std::nullopt;
    return Resultado{entrada_.texto(), cambios_};
  }

 private:
  Libreria libreria() const { return Libreria{&original_, catalogo_}; }

  bool comprobarTabla(std::string& error) {
    original_ = entrada_;
    for (const auto& z : tabla_.zonas)
      if (entrada_.buscar("SPACE", z.nombre) == std::string::npos) {
        error = "La tabla de elementos no corresponde a la entrada: no hay espacio " + z.nombre;
        return false;
      }
    for (const auto& f : tabla_.elementos) {
      if (!f.daAlExterior() && f.tipo != -3) continue;
      if (entrada_.buscarEntre(kindsElementos, f.nombre) == std::string::npos) {
        error = "La tabla de elementos no corresponde a la entrada: no hay elemento " + f.nombre;
        return false;
      }
    }
    return true;
  }

  bool tipoEdificio(std::string& error) {
    for (auto& b : entrada_.bloques())
      if (b.registro && b.palabra == "BUILD-PARAMETERS") {
        b.ponValor("BUILDING-TYPE", "REFERENCIA");
        cambios_.push_back("BUILD-PARAMETERS " + b.nombre + ": BUILDING-TYPE = REFERENCIA");
        return true;
      }
    error = "La entrada no tiene BUILD-PARAMETERS";
    return false;
  }

  // Window shares of each façade orientation and of the roofs, percent.
  void calcularPorcentajes() {
    std::map<Orientacion, std::pair<double, double>> fachadas;  // windows, whole
    double lucernarios = 0, cubierta = 0;
    for (const auto& f : tabla_.elementos) {
      if (!f.daAlExterior() || f.tipo < 0 || f.tipo > 2) continue;
      const Clase c = claseDeInclinacion(f.tilt);
      if (c == Clase::Fachada) {
        auto& s = fachadas[orientacionDe(f.angNorte)];
        if (f.tipo == 1) s.first += f.area;
        s.second += f.area;
      } else if (c == Clase::Cubierta) {
        if (f.tipo == 1) lucernarios += f.area;
        cubierta += f.area;
      }
    }
    for (const auto& [o, s] : fachadas) porcentajeFachada_[o] = s.second > 0 ? 100.0 * s.first / s.second : 0.0;
    porcentajeLucernarios_ = cubierta > 0 ? 100.0 * lucernarios / cubierta : 0.0;
  }

  bool elemento(const FilaElemento& f, std::string& error) {
    if (f.tipo == 1 && f.daAlExterior()) return ventana(f, error);
    if ((f.tipo == 0 && f.daAlExterior()) || f.tipo == -3) return opaco(f, error);
    return true;  // doors, party walls, partitions: as in the object
  }

  std::optional<float> limiteOpaco(const FilaElemento& f) const {
    const Clase c = claseDeInclinacion(f.tilt);
    if (f.tipo == -3) {
      if (c == Clase::Suelo) return limites_.suelosTerreno;
      if (c == Clase::Fachada) return limites_.murosTerreno;
      return limites_.cubiertas;
    }
    if (c == Clase::Cubierta) return limites_.cubiertas;
    if (c == Clase::Suelo) return limites_.suelos;
    return limites_.muros;
  }

  bool opaco(const FilaElemento& f, std::string& error) {
    const auto U = limiteOpaco(f);
    if (!U) return true;
    const std::size_t i = entrada_.buscarEntre(kindsOpacos, f.nombre);
    if (i == std::string::npos) return true;  // generated by the engine: as in the object
    Bloque& r = entrada_.bloques()[i];
    const auto valor = r.valor("CONSTRUCTION");
    if (!valor) return true;
    const std::string construccion = sinComillas(*valor);
    const auto nueva = copiaEscalada(construccion, *U, error);
    if (!nueva) return false;
    r.ponValor("CONSTRUCTION", entreComillas(*nueva));
    cambios_.push_back(r.palabra + " " + r.nombre + ": CONSTRUCTION = " + *nueva);
    return true;
  }

  // The construction's copy whose U, films included as in the element table,
  // is U; made once for each construction and limit.
  std::optional<std::string> copiaEscalada(const std::string& construccion, float U, std::string& error) {
    const auto clave = std::make_pair(construccion, U);
    if (const auto it = copias_.find(clave); it != copias_.end()) return it->second;
    const Libreria lib = libreria();
    const auto R = resistenciaCapas(lib, construccion, error);
    if (!R) return std::nullopt;
    const double objetivo = 1.0 / U - 1.0 / pel_.he() - 1.0 / pel_.hi();
    if (!(objetivo > 0.0) || !(*R > 0.0)) {
      error = "No se puede llevar " + construccion + " a U = " + numero(U);
      return std::nullopt;
    }
    const double k = *R / objetivo;  // conductivities times k, resistances over k
    const auto c = capasDe(lib, construccion, error);
    // A suffix that names nothing the input or the catalogue already holds.
    std::string sufijo;
    for (int n = static_cast<int>(copias_.size()) + 1;; ++n) {
      sufijo = "_REF" + std::to_string(n);
      bool libre = esLibre("CONSTRUCTION", construccion + sufijo);
      if (c->capas) libre = libre && esLibre("LAYERS", c->capas->nombre + sufijo);
      for (const auto& m : c->materiales) libre = libre && esLibre("MATERIAL", m + sufijo);
      if (libre) break;
    }
    std::vector<Bloque> nuevos;
    Bloque cons = c->construccion->copiaComo(construccion + sufijo);
    if (c->capas) {
      std::set<std::string> hechos;
      std::string lista;
      for (const auto& m : c->materiales) {
        lista += (lista.empty() ? "" : ", ") + entreComillas(m + sufijo);
        if (!hechos.insert(m).second) continue;
        Bloque mat = lib.buscar("MATERIAL", m)->copiaComo(m + sufijo);
        if (tipoDe(mat) == "RESISTANCE") mat.ponValor("RESISTANCE", numero(real(mat, "RESISTANCE", 0.0f) / k));
        else mat.ponValor("CONDUCTIVITY", numero(real(mat, "CONDUCTIVITY", 0.0f) * k));
        nuevos.push_back(std::move(mat));
      }
      Bloque capas = c->capas->copiaComo(c->capas->nombre + sufijo);
      capas.ponValor("MATERIAL", "( " + lista + " )");
      cons.ponValor("LAYERS", entreComillas(capas.nombre));
      nuevos.push_back(std::move(capas));
    } else {
      cons.ponValor("U-VALUE", numero(1.0 / objetivo));
    }
    nuevos.push_back(std::move(cons));
    for (const auto& b : nuevos) anotarNuevo(b);
    entrada_.insertarTras(lugarDe("CONSTRUCTION", construccion), std::move(nuevos));
    copias_[clave] = construccion + sufijo;
    return construccion + sufijo;
  }

  // A name of that keyword that neither the input, the catalogue nor what
  // was added so far holds.
  bool esLibre(const std::string& palabra, const std::string& nombre) const {
    return !libreria().buscar(palabra, nombre) && !nuevos_.count(palabra + " " + nombre);
  }
  void anotarNuevo(const Bloque& b) {
    nuevos_.insert(b.palabra + " " + b.nombre);
    cambios_.push_back(b.palabra + " " + b.nombre + ": nuevo");
  }

  // Where the copies of a library record go: after the record itself, or
  // after the input's library when the record comes from the catalogue.
  std::size_t lugarDe(const std::string& palabra, const std::string& nombre) const {
    const std::size_t i = original_.buscar(palabra, nombre);
    if (i != std::string::npos) return i;
    const auto& bs = original_.bloques();
    for (std::size_t j = 0; j < bs.size(); ++j)
      if (bs[j].registro && (bs[j].palabra == "RUN-PERIOD-PD" || bs[j].palabra == "BUILD-PARAMETERS" ||
                             bs[j].palabra == "FLOOR"))
        return j == 0 ? 0 : j - 1;
    return bs.empty() ? 0 : bs.size() - 1;
  }

  bool ventana(const FilaElemento& f, std::string& error) {
    const std::size_t i = entrada_.buscar("WINDOW", f.nombre);
    if (i == std::string::npos) {
      error = "La tabla de elementos no corresponde a la entrada: no hay ventana " + f.nombre;
      return false;
    }
    Bloque& r = entrada_.bloques()[i];
    std::vector<std::string> cambio;
    for (const auto& k : r.claves())
      if (esSombraPropia(k) && r.quitar(k)) cambio.push_back("sin " + k);

    const Clase clase = claseDeInclinacion(f.tilt);
    std::optional<float> U, F;
    double porcentaje = 0, tope = 0;
    if (clase == Clase::Cubierta) {
      U = limites_.uLucernarios;
      F = limites_.fLucernarios;
      porcentaje = porcentajeLucernarios_;
      tope = 5.0;
    } else if (clase == Clase::Fachada) {
      const Orientacion o = orientacionDe(f.angNorte);
      porcentaje = porcentajeFachada_[o];
      tope = 60.0;
      const int b = bandaDe(porcentaje);
      const Columna c = columnaDe(o);
      U = limites_.uHuecos[c][b];
      F = (alta_ ? limites_.fHuecosAlta : limites_.fHuecosBaja)[c][b];
    }
    if (U || F) {
      const float u = U ? *U : f.u, fs = F ? *F : f.f, fsInvierno = F ? *F : f.fv;
      r.ponValor("GLASS-TYPE", entreComillas(vidrio(u, fs, fsInvierno)));
      r.ponValor("FRAME-WIDTH", "0");
      r.quitar("GLASS-TYPE-CODE");
      cambio.push_back("GLASS-TYPE, FRAME-WIDTH = 0");
    }
    if (tope > 0 && porcentaje > tope) {
      // The share above the largest the tables cover: the window shrinks
      // about its centre to bring its surface to that share.
      const double s = std::sqrt(tope / porcentaje);
      const float ancho = real(r, "WIDTH", 0.0f), alto = real(r, "HEIGHT", 0.0f);
      r.ponValor("X", numero(real(r, "X", 0.0f) + ancho * (1.0 - s) / 2.0));
      r.ponValor("Y", numero(real(r, "Y", 0.0f) + alto * (1.0 - s) / 2.0));
      r.ponValor("WIDTH", numero(ancho * s));
      r.ponValor("HEIGHT", numero(alto * s));
      cambio.push_back("X, Y, WIDTH, HEIGHT");
    }
    if (!cambio.empty()) {
      std::string t;
      for (const auto& c : cambio) t += (t.empty() ? "" : "; ") + c;
      cambios_.push_back("WINDOW " + r.nombre + ": " + t);
    }
    return true;
  }

  // The glazing of a window at U and solar factors, whole window, no frame.
  std::string vidrio(float u, float fs, float fsInvierno) {
    const auto clave = std::make_tuple(u, fs, fsInvierno);
    if (const auto it = vidrios_.find(clave); it != vidrios_.end()) return it->second;
    std::string nombre;
    for (int n = static_cast<int>(vidrios_.size()) + 1;; ++n) {
      nombre = "Vidrio de referencia " + std::to_string(n);
      if (esLibre("GLASS-TYPE", nombre)) break;
    }
    Bloque b;
    b.registro = true;
    b.nombre = nombre;
    b.palabra = "GLASS-TYPE";
    b.lineas = {entreComillas(nombre) + " = GLASS-TYPE", "   TYPE = SHADING-COEF",
                "   SHADING-COEF = " + numero(fsInvierno), "   SHADING-COEF-SUMMER = " + numero(fs),
                "   GLASS-CONDUCTANCE = " + numero(u), "   .."};
    anotarNuevo(b);
    entrada_.insertarTras(lugarDe("", ""), {b});
    vidrios_[clave] = nombre;
    return nombre;
  }

  FicheroRegistros entrada_, original_;
  const FicheroRegistros* catalogo_;
  const TablaLeida& tabla_;
  const LimitesZona& limites_;
  Peliculas pel_;
  bool alta_ = cargaInternaAlta(tabla_);
  std::map<Orientacion, double> porcentajeFachada_;
  double porcentajeLucernarios_ = 0;
  std::map<std::pair<std::string, float>, std::string> copias_;
  std::map<std::tuple<float, float, float>, std::string> vidrios_;
  std::set<std::string> nuevos_;
  std::vector<std::string> cambios_;
};

}  // namespace

std::optional<Resultado> construirReferencia(FicheroRegistros entrada, const FicheroRegistros* catalogo,
                                             const TablaLeida& tabla, const LimitesZona& limites,
                                             const Peliculas& peliculas, std::string& error) {
  Constructor c(std::move(entrada), catalogo, tabla, limites, peliculas);
  return c.construir(error);
}

}  // namespace bastel
