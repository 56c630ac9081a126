#include "model/project/Ciudad.h"

#include "core/ObjetosProyecto.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Util.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"


namespace {

// What a record line carries, by position (1-based; 0: not in the format).
struct Formato {
  int campos;  // fields a record line must hold
  int nombre, nombreCorto, provincia, extra, referencia, fichero, latitud, longitud, altitud,
      longitudReferencia, mesesCalefaccion, mesesRefrigeracion, severidadInvierno,
      severidadVerano, peninsular, zona, numeroZona, temperaturaMedia, calefaccionUnifamiliar,
      refrigeracionUnifamiliar, calefaccionBloque, refrigeracionBloque, region, ciudad,
      codigoZona;
};

//                          n  nom cor pro ext ref fic lat lon alt lre mca mre sin sve pen zon nzo tme dcu dru dcb drb reg ciu coz
constexpr Formato kLocalidades{20, 1, 0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0};
constexpr Formato kChile{10, 1, 0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 10};
constexpr Formato kPelmar{10, 1, 0, 0, 2, 0, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Formato kModo6{11, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Formato kTemudaro{6, 1, 0, 0, 2, 0, 3, 4, 5, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const Formato* formatoDe(unsigned char version, unsigned char idioma) {
  switch (version) {
    case 2:
      return idioma == Idioma::kEspanol ? &kLocalidades : nullptr;
    case 0:
    case 3:
    case 4:
      if (idioma == Idioma::kEspanol) return &kLocalidades;
      if (idioma == Idioma::kChileno) return &kChile;
      return nullptr;
    case 1:
      return &kPelmar;
    case 6:
      return &kModo6;
    case 7:
      return &kTemudaro;
    default:
      return nullptr;
  }
}

// Builds one record from the fields of its line; false when a number does
// not read or a months field is shorter than twelve characters.
class Constructor {
 public:
  Constructor(const Formato& f, const std::vector<std::string>& campos) : f_(f), campos_(campos) {}

  bool construir(ObjetoCiudad& c) {
    texto(f_.nombre, c.nombre);
    texto(f_.nombreCorto, c.nombreCorto);
    texto(f_.provincia, c.provincia);
    texto(f_.extra, c.extra);
    texto(f_.referencia, c.localidadReferencia);
    texto(f_.fichero, c.fichero);
    texto(f_.peninsular, c.peninsular);
    texto(f_.zona, c.zona);
    texto(f_.codigoZona, c.codigoZona);
    return real(f_.latitud, c.latitud) && real(f_.longitud, c.longitud) &&
           real(f_.altitud, c.altitud) && real(f_.longitudReferencia, c.longitudReferencia) &&
           real(f_.severidadInvierno, c.severidadInvierno) &&
           real(f_.severidadVerano, c.severidadVerano) &&
           real(f_.temperaturaMedia, c.temperaturaMedia) &&
           real(f_.calefaccionUnifamiliar, c.demandaCalefaccionUnifamiliar) &&
           real(f_.refrigeracionUnifamiliar, c.demandaRefrigeracionUnifamiliar) &&
           real(f_.calefaccionBloque, c.demandaCalefaccionBloque) &&
           real(f_.refrigeracionBloque, c.demandaRefrigeracionBloque) &&
           entero(f_.numeroZona, c.numeroZona) && entero(f_.region, c.codigoRegionMurvane) &&
           entero(f_.ciudad, c.codigoCiudadMurvane) &&
           meses(f_.mesesCalefaccion, c.mesesCalefaccion) &&
           meses(f_.mesesRefrigeracion, c.mesesRefrigeracion);
  }

 private:
  void texto(int p, std::string& destino) const {
    if (p) destino = campos_[p - 1];
  }
  bool real(int p, float& destino) const {
    if (!p) return true;
    std::string t = campos_[p - 1];
    std::replace(t.begin(), t.end(), ',', '.');
    double v = 0;
    if (!plataforma::convertirDoubleC(t, v)) return false;
    destino = static_cast<float>(v);
    return true;
  }
  bool entero(int p, int& destino) const {
    if (!p) return true;
    long v = 0;
    if (!plataforma::convertirEnteroC(campos_[p - 1], v)) return false;
    destino = static_cast<int>(v);
    return true;
  }
  bool meses(int p, std::array<int, 12>& destino) const {
    if (!p) return true;
    const std::string& t = campos_[p - 1];
    if (t.size() < 12) return false;
    for (int i = 0; i < 12; ++i) destino[i] = std::isdigit(static_cast<unsigned char>(t[i])) ? t[i] - '0' : 0;
    return true;
  }

  const Formato& f_;
  const std::vector<std::string>& campos_;
};

// The number of record lines announced by a header: the leading digits of
// its first field (0 when it does not begin with one).
int cuentaCabecera(const std::string& campo) {
  std::size_t i = 0;
  while (i < campo.size() && (campo[i] == ' ' || campo[i] == '\t')) ++i;
  int n = 0;
  for (; i < campo.size() && std::isdigit(static_cast<unsigned char>(campo[i])); ++i) {
    n = n * 10 + (campo[i] - '0');
    if (n > 1000000) break;  // a count no file reaches; the end of the file stops the group
  }
  return n;
}

std::vector<std::string> separar(const std::string& linea) {
  std::vector<std::string> campos;
  int n = 0;
  Util::separarCampos(linea, n, campos);
  return campos;
}

bool contieneSinCaso(const std::vector<std::string>& lista, const std::string& texto) {
  auto minusculas = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string t = minusculas(texto);
  return std::any_of(lista.begin(), lista.end(), [&](const std::string& s) { return minusculas(s) == t; });
}

void anadirUnico(std::vector<std::string>& lista, const std::string& texto) {
  if (!contieneSinCaso(lista, texto)) lista.push_back(texto);
}

}  // namespace

// --- ObjetoCiudad ------------------------------------------------------------

void ObjetoCiudad::dameAtributoTexto(const std::string& n, std::string& valor) const {
  auto decimales = [](float v) { return plataforma::formatoDecimales(v, 2); };
  auto general = [](float v) {
    std::string t = plataforma::formatoC("%.15g", static_cast<double>(v));
    if (plataforma::separadorDecimal() != '.') std::replace(t.begin(), t.end(), '.', plataforma::separadorDecimal());
    return t;
  };
  if (n == "Ciudad" || n == "Localidad") valor = nombre;
  else if (n == "Provincia") valor = provincia;
  else if (n == "LocalidadRef") valor = localidadReferencia;
  else if (n == "Localidad Corta") valor = nombreCorto;
  else if (n == "Fichero") valor = fichero;
  else if (n == "Zona") valor = zona;
  else if (n == "Cod Zona") valor = codigoZona;
  else if (n == "Latitud") valor = decimales(latitud);
  else if (n == "Altitud") valor = decimales(altitud);
  else if (n == "Sev inv") valor = decimales(severidadInvierno);
  else if (n == "Sev ver") valor = decimales(severidadVerano);
  else if (n == "Longitud") valor = general(longitud);
  else if (n == "LongitudRef") valor = general(longitudReferencia);
  else valor.clear();
}

void ObjetoCiudad::dameAtributoReal(const std::string& n, float& valor) const {
  if (n == "Latitud") valor = latitud;
  else if (n == "Altitud") valor = altitud;
  else if (n == "Longitud") valor = longitud;
  else if (n == "LongitudRef") valor = longitudReferencia;
  else if (n == "Sev inv") valor = severidadInvierno;
  else if (n == "Sev ver") valor = severidadVerano;
  else if (n == "demCalUni") valor = demandaCalefaccionUnifamiliar;
  else if (n == "demRefUni") valor = demandaRefrigeracionUnifamiliar;
  else if (n == "demCalBlo") valor = demandaCalefaccionBloque;
  else if (n == "demRefBlo") valor = demandaRefrigeracionBloque;
  else if (n == "Temperatura media") valor = temperaturaMedia;
}

void ObjetoCiudad::dameAtributoEntero(const std::string& n, int& valor) const {
  if (n == "Meses") valor = 12;
  else if (n == "Zona climática") valor = numeroZona;
  else if (n == "Codigo region murvane") valor = codigoRegionMurvane;
  else if (n == "Codigo ciudad murvane") valor = codigoCiudadMurvane;
}

void ObjetoCiudad::dameMeses(const std::string& n, std::array<float, 12>& meses) const {
  const std::array<int, 12>* origen = nullptr;
  if (n == "Meses calefacción") origen = &mesesCalefaccion;
  else if (n == "Meses refrigeración") origen = &mesesRefrigeracion;
  if (!origen) return;
  for (int i = 0; i < 12; ++i) meses[i] = static_cast<float>((*origen)[i]);
}

const ObjetoCiudad* ObjetoCiudad::esCiudad(const std::string& n) const {
  return n == nombre ? this : nullptr;
}

// --- Ciudad ------------------------------------------------------------------

Ciudad::Ciudad() { cargar(); }

Ciudad* Ciudad::dameInstancia() {
  return ObjetosProyecto::actual().obtener<Ciudad>([] { return new Ciudad(); });
}

void Ciudad::liberar() {
  ObjetosProyecto::actual().destruir<Ciudad>();
}

std::string Ciudad::dameFichero(unsigned char version, unsigned char idioma) {
  const Formato* f = formatoDe(version, idioma);
  if (f == &kLocalidades) return "Localidades";
  if (f == &kChile) return "LocalChile";
  if (f == &kPelmar || f == &kModo6) return "LocalidadesDN";
  if (f == &kTemudaro) return "LocalidadesTm";
  return {};
}

bool Ciudad::cargar() {
  const unsigned char version = Version::dameInstancia()->dameVersion();
  const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
  const Formato* formato = formatoDe(version, idioma);
  const std::string nombreFichero = dameFichero(version, idioma);
  std::string texto;
  if (!formato ||
      !plataforma::leerTexto(Directorios::dameInstancia()->dameRutaMeteorologia(nombreFichero), texto)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, "Meteorológico");
    return false;
  }

  // A record line that lacks fields, or whose number or months field does
  // not read, is refused; the others load, and one message names the lines
  // refused.
  std::vector<int> rechazadas;
  std::istringstream lineas(texto);
  std::string linea;
  int numero = 0;
  while (std::getline(lineas, linea)) {
    ++numero;
    const int n = cuentaCabecera(separar(linea).front());
    for (int i = 0; i < n && std::getline(lineas, linea); ++i) {
      ++numero;
      const std::vector<std::string> campos = separar(linea);
      auto ciudad = std::make_unique<ObjetoCiudad>();
      if (static_cast<int>(campos.size()) < formato->campos ||
          !Constructor(*formato, campos).construir(*ciudad)) {
        rechazadas.push_back(numero);
        continue;
      }
      if (version == Version::kEdicion2 && ciudad->nombre != kLocalidadEdicion2) continue;
      ciudades_.push_back(std::move(ciudad));
    }
  }
  if (!rechazadas.empty()) {
    std::string detalle = nombreFichero + (rechazadas.size() == 1 ? " (línea " : " (líneas ");
    for (std::size_t i = 0; i < rechazadas.size(); ++i)
      detalle += (i ? ", " : "") + std::to_string(rechazadas[i]);
    detalle += ")";
    Error::dameInstancia()->mostrarError(Error::kFicheroCorrupto, detalle);
  }
  return true;
}

const ObjetoCiudad* Ciudad::actual() const { return buscarCiudad(actual_); }

void Ciudad::ponAtributo(const std::string& nombre, const std::string& valor) {
  if (nombre == "Ciudad") actual_ = valor;
}

void Ciudad::dameAtributoTexto(const std::string& nombre, std::string& valor) const {
  if (nombre == "Ciudad") {
    valor = actual_;
    return;
  }
  if (const ObjetoCiudad* c = actual()) c->dameAtributoTexto(nombre, valor);
}

void Ciudad::dameAtributoReal(const std::string& nombre, float& valor) const {
  if (const ObjetoCiudad* c = actual()) c->dameAtributoReal(nombre, valor);
  else valor = kSinLocalidad;
}

void Ciudad::dameAtributoEntero(const std::string& nombre, int& valor) const {
  if (const ObjetoCiudad* c = actual()) c->dameAtributoEntero(nombre, valor);
}

void Ciudad::dameMeses(const std::string& nombre, std::array<float, 12>& meses) const {
  if (const ObjetoCiudad* c = actual()) c->dameMeses(nombre, meses);
}

bool Ciudad::esPeninsular() const {
  const ObjetoCiudad* c = actual();
  return c && c->esPeninsular();
}

const ObjetoCiudad* Ciudad::buscarCiudad(const std::string& nombre) const {
  for (const auto& c : ciudades_)
    if (const ObjetoCiudad* e = c->esCiudad(nombre)) return e;
  return nullptr;
}

void Ciudad::listarCiudades(std::vector<std::string>& lista) const {
  for (const auto& c : ciudades_) lista.push_back(c->nombre);
}

void Ciudad::listarAtributo(const std::string& atributo, std::vector<std::string>& lista) const {
  for (const auto& c : ciudades_) {
    std::string valor;
    c->dameAtributoTexto(atributo, valor);
    lista.push_back(valor);
  }
}

void Ciudad::listarValores(const std::string& tipo, std::vector<std::string>& lista) const {
  for (const auto& c : ciudades_) {
    if (tipo == "Provincias") anadirUnico(lista, c->provincia);
    else if (tipo == "Zonas") anadirUnico(lista, c->zona);
    else return;
  }
}

void Ciudad::listarFiltrado(const std::string& tipo, const std::string& filtro,
                            std::vector<std::string>& lista) const {
  for (const auto& c : ciudades_) {
    if (tipo == "Localidades") {
      if (c->provincia == filtro) anadirUnico(lista, c->nombre);
    } else if (tipo == "Zonas") {
      if (filtro == "-- Todas --") {
        if (c->nombre.find("_Localidad") == std::string::npos) anadirUnico(lista, c->nombre);
      } else if (c->zona == filtro) {
        anadirUnico(lista, c->nombre);
      }
    } else {
      return;
    }
  }
}

bool Ciudad::comprobarFicheroMeteorologico() const {
  const ObjetoCiudad* c = actual();
  if (!c || c->fichero.empty() || c->fichero == "Ninguna") return false;
  return hayFicheroMeteorologico(c->fichero);
}

std::string Ciudad::avisoSinMeteorologico(const std::string& fichero, const std::string& zona) {
  if (fichero.empty() || fichero == "Ninguna" || fichero == "Ninguno") return {};
  const Directorios* dir = Directorios::dameInstancia();
  if (plataforma::buscarFichero(dir->dameRutaMeteorologia(fichero))) return {};
  return "No está instalado el fichero meteorológico de " + (zona.empty() ? fichero : zona) + ", \"" + fichero +
         "\": sin él no se puede calcular. Cópielo en la carpeta " + dir->dameRutaMeteorologia("") + ".";
}

bool Ciudad::hayFicheroMeteorologico(const std::string& fichero) {
  if (plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaMeteorologia(fichero))) return true;
  plataforma::mostrarMensaje("El fichero meteorológico " + fichero + " no existe.\n", "Error", plataforma::Icono::Error);
  return false;
}
