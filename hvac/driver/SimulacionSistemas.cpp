#include "hvac/driver/SimulacionSistemas.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "core/Error.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/Procesos.h"
#include "platform/Ficheros.h"

namespace hvac {

namespace {

constexpr const char* kMorlo = "morlo";
constexpr const char* kLog = "Morlo.log";
constexpr const char* kAbortado = "### Proceso de simulación abortado ###";
// The engine as the user is told of its failures.
constexpr const char* kNombreMorlo = "El motor de sistemas Morlo";

Directorios& dirs() { return *Directorios::dameInstancia(); }

// Windows-1252's lower case: the ASCII capitals and the accented ones.
std::string minusculas(const std::string& texto) {
  std::string b = plataforma::utf8ACp1252(texto);
  for (char& c : b) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
    else if (u == 0x8A || u == 0x8C || u == 0x8E) c = static_cast<char>(u + 0x10);
    else if (u == 0x9F) c = static_cast<char>(0xFF);
  }
  return plataforma::cp1252AUtf8(b);
}

std::string atributo(Edificio& edificio, const char* clave) {
  std::string v;
  edificio.dameAtributoTexto(clave, v);
  return v;
}

std::string entreComillas(const std::string& t) { return "\"" + t + "\""; }

std::string rutaLog() {
  const std::string ruta = dirs().dameRutaEjecutables(kLog);
  const auto hallada = plataforma::buscarFichero(ruta);
  return hallada ? hallada->string() : ruta;
}

void borrarLog() {
  // Whatever the case of its name: an old log must not judge this run.
  while (const auto r = plataforma::buscarFichero(dirs().dameRutaEjecutables(kLog))) {
    std::error_code e;
    if (!std::filesystem::remove(*r, e)) break;
  }
}

}  // namespace

std::string ficheroEntradaMorlo(const std::string& nombre, EdificioSistemas cual) {
  return nombre + (cual == EdificioSistemas::Objeto ? "_DS.XML" : "_DS_REF.XML");
}

std::string ficheroInformeMorlo(const std::string& nombre, EdificioSistemas cual) {
  return nombre + (cual == EdificioSistemas::Objeto ? "Obj.res" : "Ref.res");
}

void escribirEntradaMorlo(pugi::xml_document& documento, const std::string& nombre, Edificio& edificio,
                          EdificioSistemas cual) {
  documento.reset();
  DocumentoXML x(documento);
  const bool objeto = cual == EdificioSistemas::Objeto;
  const std::uint8_t lista = objeto ? bdLibreria::kPrograma : bdLibreria::kReferencia;
  const std::string fichero = ficheroEntradaMorlo(nombre, cual);
  const std::string localidad = minusculas(atributo(edificio, "Localidad"));

  pugi::xml_node raiz = x.anadirNodoRaiz("Morloxml");
  x.ponAtributo(raiz, "nombre", fichero);
  pugi::xml_node e = x.anadirNodo(raiz, "Edificio");
  x.ponAtributo(e, "nombre", fichero);
  x.ponTexto(x.anadirNodo(e, "pathVatro"), entreComillas(dirs().dameRutaTemporal()));
  x.ponTexto(x.anadirNodo(e, "pathMeteo"), entreComillas(dirs().dameRutaMeteorologia()));
  x.ponTexto(x.anadirNodo(e, "pathSalida"), entreComillas(dirs().dameRutaResultados()));
  const auto contenedor = [&](const char* n) {
    pugi::xml_node c = x.anadirNodo(e, "Contenedor");
    x.ponAtributo(c, "nombre", n);
    return c;
  };
  const pugi::xml_node tipos = contenedor("TiposEnergia");
  if (bdTipoEnergia* t = bdTipoEnergia::existente(bdLibreria::kEstandar))
    t->escribirXMLPropiedades(x, tipos, edificio.esPeninsular());
  const pugi::xml_node factores = contenedor("FactoresCorreccion");
  if (bdTablas* t = bdTablas::existente(lista)) t->escribirXMLTablas(x, factores);
  Perfil_Diario::escribirXMLEstandar(contenedor("PerfilesDiarios"));
  pugi::xml_node meteo = x.anadirNodo(contenedor("Localidades"), "Meteo_DOE2");
  x.ponAtributo(meteo, "nombre", localidad);
  x.ponAtributo(meteo, "fichero", atributo(edificio, "Meteorologico"));
  x.ponTexto(x.anadirNodo(e, "ordenMorlo"),
             objeto ? "cargarZonasVatro(ResumenRCC_O.bin)" : "cargarZonasVatro(ResumenRCC.bin)");
  const pugi::xml_node sistemas = contenedor("Sistemas");
  for (std::uint8_t k : {lista, bdLibreria::kUsuario})
    if (bdSistemaBase* s = bdSistemaBase::existente(k)) s->escribirXMLSistema(x, sistemas);
  x.ponTexto(x.anadirNodo(raiz, "ordenMorlo"), "simular(" + entreComillas(localidad) + ")");
  x.ponTexto(x.anadirNodo(raiz, "ordenMorlo"),
             "escribirInforme(" + entreComillas(ficheroInformeMorlo(nombre, cual)) + ")");
}

int ejecutarEsperando(const std::string& programa, const std::vector<std::string>& argumentos,
                      const std::string& carpeta) {
  const plataforma::ResultadoProceso r = plataforma::procesos().ejecutarYEsperar(programa, argumentos, carpeta);
  if (!r.arrancado) {
    Error::dameInstancia()->mostrarError(56, "Morlo");
    return kNoArrancado;
  }
  if (r.senal != 0) {
    const MensajeError m = Error::componerFinAnormal(kNombreMorlo, r.senal);
    plataforma::avisos().mensaje(m.texto, m.titulo, m.icono);
    return kTerminadoAnormal;
  }
  return r.codigo;
}

bool simularSistemas(const std::string& nombre, Edificio& edificio, EdificioSistemas cual,
                     const EjecutarPrograma& ejecutar) {
  const std::string ruta = dirs().dameRutaDatos(ficheroEntradaMorlo(nombre, cual));
  bool guardado = false;
  try {
    pugi::xml_document documento;
    escribirEntradaMorlo(documento, nombre, edificio, cual);
    guardado = DocumentoXML(documento).guardar(ruta, " ");
  } catch (const std::exception&) {
    guardado = false;  // no memory for the document: the input is not written
  }
  if (!guardado) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  const auto programa = plataforma::buscarFichero(dirs().dameRutaEjecutables(kMorlo));
  if (!programa) {
    Error::dameInstancia()->mostrarError(56, "Morlo");
    return false;
  }
  borrarLog();
  const std::string carpeta = dirs().dameRutaEjecutables();
  const int codigo = ejecutar(programa->string(),
                              {entreComillas(plataforma::rutaParaLeer(ruta).string())},
                              carpeta.empty() ? "." : carpeta);
  if (codigo == kNoArrancado || codigo == kCancelado || codigo == kTerminadoAnormal) return false;
  if (codigo != 0 || !comprobarLogMorlo()) {
    mostrarLogMorlo(codigo);
    return false;
  }
  return true;
}

bool comprobarLogMorlo() {
  try {
    std::string bytes;
    if (!plataforma::leerBytes(rutaLog(), bytes)) return false;
    return bytes.find(plataforma::utf8ACp1252(kAbortado)) == std::string::npos &&
           bytes.find("java.") == std::string::npos;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void mostrarLogMorlo(int codigo) {
  std::string texto;
  if (!plataforma::leerTexto(rutaLog(), texto) || texto.find_first_not_of(" \t\r\n") == std::string::npos) {
    if (codigo == 0) {
      Error::dameInstancia()->mostrarError(Error::kErrorInesperado);
    } else {
      const MensajeError m = Error::componerFinSinCausa(kNombreMorlo, codigo);
      plataforma::avisos().mensaje(m.texto, m.titulo, m.icono);
    }
    return;
  }
  std::size_t desde = texto.find(kAbortado);
  if (desde == std::string::npos) {
    const std::size_t java = texto.find("java.");
    desde = java == std::string::npos ? std::string::npos : texto.rfind('\n', java);
    desde = desde == std::string::npos ? 0 : desde + 1;
    if (java == std::string::npos && texto.size() > Error::kMaximoErrorMotor)
      desde = texto.size() - Error::kMaximoErrorMotor;
  }
  while (desde < texto.size() && (static_cast<unsigned char>(texto[desde]) & 0xC0) == 0x80) ++desde;
  std::string parte = texto.substr(desde, Error::kMaximoErrorMotor);
  // A cut never splits a character.
  while (!parte.empty() && !plataforma::esUtf8Valido(parte)) parte.pop_back();
  plataforma::mostrarMensaje(parte, "Error de cálculo", plataforma::Icono::Error);
}

}  // namespace hvac
