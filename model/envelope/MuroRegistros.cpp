// The common body of every wall record: its four written forms, the
// construction record that follows the project and engine forms, the
// LOCATION words, the mirrored outline of the sibling export and the reader
// of the common keywords.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "core/LeerBDL.h"
#include "core/Poligono.h"
#include "core/Util.h"
#include "core/bdPoligonos.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "platform/Numeros.h"

namespace {

std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

// The start of the line of a value's key, at the record's indent.
template <class V>
std::string linea(const campos::Tabla& t, V Muro::*valor, int sangria = 18) {
  return t.de(valor).inicioLinea(sangria);
}

Poligono* buscarPoligono(bdPoligonos* lista, const std::string& nombre) {
  if (!lista) return nullptr;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

}  // namespace

// --- LOCATION words ------------------------------------------------------------------

std::string Muro::localizacionDeOrigen(const std::string& o) {
  if (o == "TECHO") return "TOP";
  if (o == "SUELO") return "BOTTOM";
  if (!o.empty() && o[0] == 'E') return "SPACE" + (o.size() > 5 ? o.substr(5) : std::string());
  return o;
}

std::string Muro::origenDeLocalizacion(const std::string& l) {
  if (l == "TOP") return "TECHO";
  if (l == "BOTTOM") return "SUELO";
  if (l.size() >= 2 && l[1] == 'P') return "ESPCO" + (l.size() > 5 ? l.substr(5) : std::string());
  return l;
}

std::optional<int> Muro::numeroVertice(const std::string& t) {
  const std::size_t v = t.rfind('V');
  if (v == std::string::npos || v + 1 >= t.size()) return std::nullopt;
  int n = 0;
  for (std::size_t i = v + 1; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i])) || n > 100000) return std::nullopt;
    n = n * 10 + (t[i] - '0');
  }
  return n;
}

// --- Writers -----------------------------------------------------------------------------

void Muro::escribirCuerpo(std::ostream& f, Forma forma) {
  const bool invertida = forma == Forma::Motor && estaEnCotaPlanta();
  const std::string nombreConstruccion = (invertida ? "I_" : "") + construccion;
  const campos::Tabla& t = kCampos;
  f << linea(t, &Muro::construccion) << "\"" << nombreConstruccion << "\"  \n";
  if (colorX != ESTADO_DEFECTO) f << linea(t, &Muro::x) << g14(x) << "\n";
  if (colorY != ESTADO_DEFECTO) f << linea(t, &Muro::y) << g14(y) << "\n";
  if (colorZ != ESTADO_DEFECTO) f << linea(t, &Muro::z) << g14(z) << "\n";
  if (colorAzimut != ESTADO_DEFECTO) f << linea(t, &Muro::azimut) << g14(azimut) << "\n";
  if (colorInclinacion != ESTADO_DEFECTO) f << linea(t, &Muro::inclinacion) << g14(inclinacion) << "\n";
  if (!sinNombre(origen)) f << linea(t, &Muro::origen) << localizacionDeOrigen(origen) << "  \n";
  const bool conPoligono = poligono_ != "Ninguno" && colorPoligono != ESTADO_DEFECTO;
  if (conPoligono) {
    f << linea(t, &Muro::poligono_) << "\"" << poligono_ << "\"\n";
  } else {
    if (colorAltura != ESTADO_DEFECTO) f << linea(t, &Muro::altura, 19) << g14(altura) << "\n";
    if (colorAnchura != ESTADO_DEFECTO) f << linea(t, &Muro::anchura, 19) << " " << g14(anchura) << "\n";
  }
  if (forma != Forma::Corto) {
    if (!sinNombre(roofPond)) f << linea(t, &Muro::roofPond) << "\"" << roofPond << "\"\n";
    // The PDEC and air-radiator keys are aligned four blanks wider.
    if (pdec != "Ninguno") f << t.de(&Muro::pdec).inicioLinea(18, 18) << "\"" << pdec << "\"\n";
    else if (air != "Ninguno") f << t.de(&Muro::air).inicioLinea(18, 18) << "\"" << air << "\"\n";
    if (area_ > 0) f << "                   AREA          =  " << g14(area_) << "\n";
    if (perimetro_ > 0) f << "                   PERIMETRO     =  " << g14(perimetro_) << "\n";
  }
  f << "                      ..\n";
  f << "                  \"" << nombreConstruccion << "\" =  CONSTRUCTION\n"
    << "                        TYPE   = LAYERS  \n"
    << "                        LAYERS = \"" << nombreConstruccion << "\" \n"
    << "                        ..\n";
  comprobarConstruccion();
}

void Muro::escribirBDL(std::ostream& f) { escribirCuerpo(f, Forma::Proyecto); }

void Muro::escribirBDLLibreria(std::ostream& f) { escribirCuerpo(f, Forma::Motor); }

void Muro::escribirBDLMurvane2(std::ostream& f) { escribirCuerpo(f, Forma::Corto); }

void Muro::escribirBDLMurvane(std::ostream& f) {
  const bool invertida = estaEnCotaPlanta();
  const campos::Tabla& t = kCampos;
  f << linea(t, &Muro::construccion) << "\"" << (invertida ? "I_" : "") << construccion << "-C\"  \n";
  if (colorX != ESTADO_DEFECTO) f << linea(t, &Muro::x) << g14(x) << "\n";
  if (colorY != ESTADO_DEFECTO) f << linea(t, &Muro::y) << g14(y) << "\n";
  if (colorZ != ESTADO_DEFECTO) f << linea(t, &Muro::z) << g14(z) << "\n";
  if (colorInclinacion != ESTADO_DEFECTO) f << linea(t, &Muro::inclinacion) << g14(inclinacion) << "\n";
  const std::string localizacion = localizacionDeOrigen(origen);
  const bool horizontal = localizacion == "BOTTOM" || localizacion == "TOP";
  if (horizontal && poligono_ != "Ninguno" && (colorX == ESTADO_DEFECTO || colorY == ESTADO_DEFECTO)) {
    // An element placed by its own outline starts at the first vertex of
    // its space's outline.
    float x0 = 0, y0 = 0;
    std::string poligonoDelEspacio;
    if (Espacio* e = dameEspacio()) e->dameAtributoTexto("Poligono", poligonoDelEspacio);
    if (Poligono* p = buscarPoligono(bdPoligonos::dameInstancia(), poligonoDelEspacio);
        p && p->dameNumeroVertices() > 0) {
      x0 = p->dameX(0);
      y0 = p->dameY(0);
    }
    if (colorX == ESTADO_DEFECTO) f << linea(t, &Muro::x) << g14(x0) << "\n";
    if (colorY == ESTADO_DEFECTO) f << linea(t, &Muro::y) << g14(y0) << "\n";
  }
  auto lineaLocalizacion = [&] {
    if (!sinNombre(origen)) f << linea(t, &Muro::origen) << localizacion << "  \n";
  };
  if (poligono_ != "Ninguno" && colorPoligono != ESTADO_DEFECTO) {
    if (localizacion == "BOTTOM") {
      if (colorAzimut != ESTADO_DEFECTO) f << linea(t, &Muro::azimut) << g14(azimut - 90) << "\n";
      lineaLocalizacion();
      f << linea(t, &Muro::poligono_) << "\"" << poligonoEspejo_ << "\"\n";
    } else {
      float a = azimut;
      if (a > 360) a -= 360;
      else if (a < -360) a += 360;
      if (colorAzimut != ESTADO_DEFECTO) f << linea(t, &Muro::azimut) << g14(a) << "\n";
      lineaLocalizacion();
      f << linea(t, &Muro::poligono_) << "\"" << poligono_ << "\"\n";
    }
  } else {
    if (colorAzimut != ESTADO_DEFECTO) f << linea(t, &Muro::azimut) << g14(azimut) << "\n";
    lineaLocalizacion();
    if (colorAltura != ESTADO_DEFECTO) f << linea(t, &Muro::altura, 19) << g14(altura) << "\n";
    if (colorAnchura != ESTADO_DEFECTO) f << linea(t, &Muro::anchura, 19) << " " << g14(anchura) << "\n";
  }
  f << "                      ..\n";
}

void Muro::crearPoligonoEspejo() {
  if (poligono_ == "Ninguno" || colorPoligono == ESTADO_DEFECTO || localizacionDeOrigen(origen) != "BOTTOM")
    return;
  Poligono* fuente = buscarPoligono(bdPoligonos::dameInstancia(), poligono_);
  poligonoEspejo_ = (poligono_.size() > 25 ? poligono_.substr(poligono_.size() - 25) : poligono_) + "-MR";
  // Without its source there is nothing to mirror: no outline is made.
  if (!fuente) return;
  bdPoligonos* programa = bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA);
  poligonoEspejo_ = programa->crearHijo(poligonoEspejo_, Poligono::TIPO);
  Poligono* espejo = buscarPoligono(programa, poligonoEspejo_);
  if (!espejo) return;
  const int n = fuente->dameNumeroVertices();
  if (n == 0) return;
  espejo->anadirVertice(fuente->dameY(0), fuente->dameX(0));
  for (int j = 1; j < n; ++j) espejo->anadirVertice(fuente->dameY(n - j), fuente->dameX(n - j));
}

// --- Reader ---------------------------------------------------------------------------------

void Muro::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  const campos::Tabla& t = kCampos;
  std::string localizacion;
  leerTexto(lector, t.de(&Muro::origen).clave, localizacion, colorOrigen);
  if (!localizacion.empty()) origen = origenDeLocalizacion(localizacion);
  leerCampos(lector, t);
  // Without its own tilt an element lies as its origin says.
  if (!leerCampo(lector, t.de(&Muro::inclinacion))) {
    inclinacion = origen == "TECHO" ? 0.0f : origen == "SUELO" ? 180.0f : 90.0f;
    colorInclinacion = ESTADO_DEFECTO;
  }
  anguloRadianes = (90.0f - inclinacion) * 0.017453289f;
  std::string texto;
  if (lector && lector->leerTexto(t.de(&Muro::poligono_).clave, texto) != LeerBDL::AUSENTE) {
    Util::quitarComillas(texto);
    poligono_ = texto;
    colorPoligono = ESTADO_LEIDO;
  } else {
    poligono_ = "Ninguno";
    colorPoligono = ESTADO_DEFECTO;
  }
  leerTexto(lector, t.de(&Muro::construccion).clave, construccion, colorConstruccion);
  modificado = true;
}

void Muro::leerVentanas(LeerBDL& proyecto, const std::string& palabra) {
  std::size_t desde = 0, hasta = 0;
  if (!proyecto.dameExtensionMuro(palabra, nombre, desde, hasta)) return;
  std::vector<std::string> leidas;
  for (const std::string& n : proyecto.dameNombres("WINDOW")) {
    if (std::find(leidas.begin(), leidas.end(), n) != leidas.end()) continue;
    bool encontrado = true;
    LeerBDL registro(proyecto, "WINDOW", n, desde, hasta, encontrado);
    if (!encontrado) continue;
    leidas.push_back(n);
    const std::string creado = crearHijoNombre(n, Ventana::TIPO, false);
    for (ObjetoBase* v : hijos)
      if (v->esNombre(creado)) {
        v->leerBDL(&registro);
        v->actualizarGeometria();
        break;
      }
  }
}
