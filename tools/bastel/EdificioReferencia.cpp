#include "tools/bastel/EdificioReferencia.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/Numeros.h"
#include "tools/bastel/Solera.h"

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

std::optional<std::vector<double>> resistenciasCapas(const Libreria& lib, const std::string& construccion,
                                                      std::string& error) {
  const auto c = capasDe(lib, construccion, error);
  if (!c) return std::nullopt;
  if (!c->capas) {
    const float u = real(*c->construccion, "U-VALUE", 0.0f);
    if (!(u > 0.0f)) {
      error = "Construcción sin capas ni U-VALUE: " + construccion;
      return std::nullopt;
    }
    return std::vector<double>{1.0 / u};
  }
  const auto espesores = espesoresLista(*c->capas, c->materiales.size());
  std::vector<double> R;
  for (std::size_t i = 0; i < c->materiales.size(); ++i) {
    const Bloque& m = *lib.buscar("MATERIAL", c->materiales[i]);
    if (tipoDe(m) == "RESISTANCE") {
      R.push_back(real(m, "RESISTANCE", 0.0f));
      continue;
    }
    const float lambda = real(m, "CONDUCTIVITY", 0.0f);
    float e = real(m, "THICKNESS", 0.0f);
    const bool conMasa = m.valor("DENSITY") && m.valor("SPECIFIC-HEAT");
    // A layer without density or heat capacity is a plain resistance of its
    // own thickness; the others take the LAYERS thickness where it is given.
    if (conMasa && espesores[i] != -1.0f) e = espesores[i];
    R.push_back(lambda > 0.0f ? static_cast<double>(e) / lambda : !conMasa ? 1e10 : 0.0);
  }
  return R;
}

std::optional<double> resistenciaCapas(const Libreria& lib, const std::string& construccion, std::string& error) {
  const auto R = resistenciasCapas(lib, construccion, error);
  if (!R) return std::nullopt;
  double suma = 0;
  for (double r : *R) suma += r;
  return suma;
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
        parametros_ = b.nombre;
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
    std::optional<double> k;
    if (f.tipo == -3 && esSueloSobreTerreno(r)) {
      bool alcanzable = true;
      k = factorSolera(f, i, construccion, *U, alcanzable, error);
      if (!k && !alcanzable) {
        cambios_.push_back(r.palabra + " " + r.nombre + ": como en el objeto (límite no alcanzable)");
        return true;
      }
    } else {
      k = factorPropio(construccion, *U, error);
    }
    if (!k) return false;
    const auto nueva = copiaEscalada(construccion, *k, error);
    if (!nueva) return false;
    r.ponValor("CONSTRUCTION", entreComillas(*nueva));
    cambios_.push_back(r.palabra + " " + r.nombre + ": CONSTRUCTION = " + *nueva);
    return true;
  }

  // The factor that brings the construction's U, films included as in the
  // element table, to U (conductivities times it, resistances over it).
  std::optional<double> factorPropio(const std::string& construccion, float U, std::string& error) const {
    const auto& capas = resistencias(construccion, error);
    if (!capas) return std::nullopt;
    double R = 0;
    for (double r : *capas) R += r;
    const double objetivo = 1.0 / U - 1.0 / pel_.he() - 1.0 / pel_.hi();
    if (!(objetivo > 0.0) || !(R > 0.0)) {
      error = "No se puede llevar " + construccion + " a U = " + numero(U);
      return std::nullopt;
    }
    return R / objetivo;
  }

  // The layers' resistances of a construction as resistenciasCapas gives
  // them (or its failure), worked out once for each: the input as read and
  // the catalogue do not change while the reference is built, and a
  // building's elements share a few constructions.
  const std::optional<std::vector<double>>& resistencias(const std::string& construccion, std::string& error) const {
    auto it = resistencias_.find(construccion);
    if (it == resistencias_.end()) {
      std::string fallo;
      auto R = resistenciasCapas(libreria(), construccion, fallo);
      it = resistencias_.emplace(construccion, std::make_pair(std::move(R), std::move(fallo))).first;
    }
    if (!it->second.first) error = it->second.second;
    return it->second.first;
  }

  // A ground element the engine takes as a floor: LOCATION = BOTTOM, or no
  // LOCATION and a tilt more than 135 degrees from the horizontal up.
  static bool esSueloSobreTerreno(const Bloque& r) {
    if (const auto l = r.valor("LOCATION")) return recortar(*l) == "BOTTOM";
    const auto t = r.valor("TILT");
    double tilt = 0;
    if (!t || !plataforma::convertirDoubleC(recortar(*t), tilt)) return false;
    const double plegado = std::acos(std::cos(tilt * M_PI / 180.0)) * 180.0 / M_PI;
    return plegado > 135.0 + 1e-4;
  }

  // The factor that brings the floor's U as the engine's check counts it
  // (uSolera) to U.  Nothing with `alcanzable` false when no factor does
  // (the floor's band alone keeps it above, or even bare layers keep it
  // below): the floor then stays as in the object.
  std::optional<double> factorSolera(const FilaElemento& f, std::size_t indice, const std::string& construccion,
                                     float U, bool& alcanzable, std::string& error) const {
    const auto& R = resistencias(construccion, error);
    if (!R) return std::nullopt;
    const auto s = solera(f, indice, error);
    if (!s) return std::nullopt;
    const auto u = [&](double k) {
      std::vector<double> escaladas(*R);
      for (double& r : escaladas) r /= k;
      return uSolera(*s, escaladas);
    };
    // The check's U grows with the factor: halve the interval of its
    // logarithm.
    double a = -6, b = 6;
    if (!(u(std::pow(10.0, a)) <= U && u(std::pow(10.0, b)) >= U)) {
      alcanzable = false;
      return std::nullopt;
    }
    for (int n = 0; n < 100; ++n) {
      const double m = (a + b) / 2;
      (u(std::pow(10.0, m)) < U ? a : b) = m;
    }
    return std::pow(10.0, (a + b) / 2);
  }

  // The floor as the engine measures it for its check: B' from its AREA and
  // PERIMETRO when the record gives them, else from its area in the table and
  // the perimeter of its outline (its own POLYGON, its space's for LOCATION =
  // BOTTOM, or WIDTH by HEIGHT); its level against the ground (Z-GROUND, else
  // its floor's Z); the building's perimeter band.
  std::optional<Solera> solera(const FilaElemento& f, std::size_t indice, std::string& error) const {
    const auto& bs = original_.bloques();
    const Bloque& r = bs[indice];
    const auto realDe = [](const Bloque& b, const char* clave, double& v) {
      const auto t = b.valor(clave);
      return t && plataforma::convertirDoubleC(recortar(*t), v);
    };
    const auto anterior = [&](const char* palabra) -> const Bloque* {
      for (std::size_t j = indice; j-- > 0;)
        if (bs[j].registro && bs[j].palabra == palabra) return &bs[j];
      return nullptr;
    };
    double area = f.area, perimetro = 0;
    realDe(r, "AREA", area);
    if (!realDe(r, "PERIMETRO", perimetro)) {
      const Bloque* espacio = anterior("SPACE");
      std::optional<std::string> poligono = r.valor("POLYGON");
      if (!poligono && r.valor("LOCATION") && espacio) poligono = espacio->valor("POLYGON");
      double ancho = 0, alto = 0;
      if (poligono) {
        const auto p = perimetroDe(sinComillas(*poligono));
        if (!p) {
          error = "No se encuentra el polígono " + sinComillas(*poligono) + " de " + r.nombre;
          return std::nullopt;
        }
        perimetro = *p;
      } else if (realDe(r, "WIDTH", ancho) && realDe(r, "HEIGHT", alto)) {
        perimetro = 2 * (ancho + alto);
      } else {
        error = "No se puede medir el perímetro del suelo " + r.nombre;
        return std::nullopt;
      }
    }
    Solera s;
    s.B = perimetro > 0 ? area / (0.5 * perimetro) : 0;
    if (!realDe(r, "Z-GROUND", s.z)) {
      const Bloque* planta = anterior("FLOOR");
      s.z = 0;
      if (planta) realDe(*planta, "Z", s.z);
      s.z = -s.z;
    }
    if (s.z > 0) s.z = -s.z;
    if (const Bloque* p = original_.registro("BUILD-PARAMETERS", parametros_)) {
      realDe(*p, "D-AISLAMIENTO-PERIMETRAL", s.D);
      realDe(*p, "RA-AISLAMIENTO-PERIMETRAL", s.Ra);
    }
    return s;
  }

  // The perimeter of a POLYGON record's outline (V1, V2, ... as ( x, y )).
  std::optional<double> perimetroDe(const std::string& nombre) const {
    const Bloque* p = original_.registro("POLYGON", nombre);
    if (!p) return std::nullopt;
    std::vector<std::pair<double, double>> v;
    for (int n = 1;; ++n) {
      const auto t = p->valor("V" + std::to_string(n));
      if (!t) break;
      std::vector<float> xy(2, 0.0f);
      LeerBDL::desdeTexto("P = " + *t + "\n").leerListaReales("P", xy);
      v.emplace_back(xy[0], xy[1]);
    }
    if (v.size() < 2) return std::nullopt;
    double perimetro = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const auto& [x0, y0] = v[i];
      const auto& [x1, y1] = v[(i + 1) % v.size()];
      perimetro += std::hypot(x1 - x0, y1 - y0);
    }
    return perimetro;
  }

  // The construction's copy with every conductivity times k and every fixed
  // resistance over k; made once for each construction and factor.
  std::optional<std::string> copiaEscalada(const std::string& construccion, double k, std::string& error) {
    const auto clave = std::make_pair(construccion, k);
    if (const auto it = copias_.find(clave); it != copias_.end()) return it->second;
    const Libreria lib = libreria();
    const auto R = resistenciaCapas(lib, construccion, error);
    if (!R) return std::nullopt;
    const double objetivo = *R / k;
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
    // The limit of the modified solar factor counts the window's own
    // shading: it goes where that limit is taken, and stays where the
    // window keeps its own solar factors.
    if (F)
      for (const auto& k : r.claves())
        if (esSombraPropia(k) && r.quitar(k)) cambio.push_back("sin " + k);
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
  std::string parametros_;  // the BUILD-PARAMETERS record's name
  const FicheroRegistros* catalogo_;
  const TablaLeida& tabla_;
  const LimitesZona& limites_;
  Peliculas pel_;
  bool alta_ = cargaInternaAlta(tabla_);
  std::map<Orientacion, double> porcentajeFachada_;
  double porcentajeLucernarios_ = 0;
  std::map<std::pair<std::string, double>, std::string> copias_;
  mutable std::map<std::string, std::pair<std::optional<std::vector<double>>, std::string>> resistencias_;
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
