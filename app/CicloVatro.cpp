#include "app/CicloVatro.h"

#include <QLabel>

#include <cctype>
#include <utility>

#include "app/CalculoDemanda.h"
#include "app/Cargando.h"
#include "app/SelloProyecto.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/RevisionTexto.h"
#include "core/Version.h"
#include "library/CatalogoConstrucciones.h"
#include "library/GestorBD.h"
#include "model/building/ContactosEdificio.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/project/Ciudad.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/conditions/LibreriaCondiciones.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "project/Proyecto.h"
#include "results/forms/compliance/VistaInformacion.h"
#include "results/groups/Agrupaciones.h"

namespace {

constexpr const char* kConfirmacion = "Confirmación";

std::string filtroProyectos(bool abrir) {
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar)
    return abrir ? "Ficheros Pelmar (*.zpw)|*.ZPW|Ficheros VATRO (*.cte)|*.CTE" : "Ficheros Pelmar (*.zpw)|*.ZPW";
  if (Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno) return "Ficheros Dunar_CL (*.cte)|*.CTE";
  return "Ficheros VATRO (*.cte)|*.CTE";
}

// A project whose zone's weather year is not installed says so when it
// opens, as the description window does when its locality is chosen:
// "Calcular" would stop on it.
void avisarSinMeteorologia() {
  std::string fichero, zona;
  Edificio* edificio = Edificio::dameInstancia();
  edificio->dameAtributoTexto("Meteorologico", fichero);
  edificio->dameAtributoTexto("Zona", zona);
  const std::string aviso = Ciudad::avisoSinMeteorologico(fichero, zona);
  if (!aviso.empty()) plataforma::mostrarMensaje(aviso, "Información", plataforma::Icono::Informacion);
}

std::string mayusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

CicloVatro::CicloVatro(EntornoCiclo& entorno) : entorno_(entorno) {}

CicloVatro::~CicloVatro() = default;

FicheroProyecto& CicloVatro::fichero() {
  if (!fichero_) fichero_ = std::make_unique<FicheroProyecto>(sellarFicheroProyecto);
  return *fichero_;
}

void CicloVatro::cargarCondicionesEstandar() {
  const int idioma = Idioma::dameInstancia()->dameIdioma();
  const std::string ruta =
      Directorios::dameInstancia()->dameRutaLibreria(idioma == Idioma::kChileno ? "CONDCL.LIB" : "COF.LIB");
  if (idioma == Idioma::kIngles) {
    // English has no such file: the message says which one the others read.
    plataforma::mostrarMensaje("English has no file of standard schedules and conditions of its own (Spanish "
                               "reads " + Directorios::dameInstancia()->dameRutaLibreria("COF.LIB") +
                                   "): only the project's own are offered.\n",
                               "Information", plataforma::Icono::Informacion);
    return;
  }
  const std::string aviso = condiciones::leerLibreriaEstandar(ruta);
  if (!aviso.empty()) plataforma::mostrarMensaje(aviso, "Información", plataforma::Icono::Informacion);
}

void CicloVatro::mostrarLista(const std::string& titulo, const std::string& etiqueta,
                              const std::vector<std::string>& nombres) {
  if (nombres.empty()) return;
  VistaInformacion vista;
  vista.formulario()->setWindowTitle(QString::fromStdString(titulo));
  vista.formulario()->lbInformacion->setText(QString::fromStdString(etiqueta));
  vista.mostrarLista(nombres);
  vista.mostrar();
}

void CicloVatro::mostrarErrores() { EntornoCalculo().mostrarErrores(); }

void CicloVatro::cerrar() { Proyecto::actual().reiniciar(); }

void CicloVatro::traerDefectosDelCatalogo() {
  // The constructions and the window type the defaults name come from the
  // installation's catalogue into the project, so that its first element
  // has them.
  const Defectos* d = Defectos::dameInstancia();
  CatalogoConstrucciones catalogo;
  GestorBD& libreria = GestorBD::delProyecto();
  for (const std::string* c : {&d->PEConstruccionV, &d->PEConstruccionH, &d->CUConstruccion, &d->TEConstruccion,
                               &d->MedianerasConstruccion, &d->ParticionesInterioresConstruccion,
                               &d->ForjadosExteriores, &d->ForjadosTerreno})
    catalogo.traer(libreria, 12, *c);
  catalogo.traer(libreria, 16, d->VTIPO);
}

bool CicloVatro::nuevoProyecto() {
  // The user who asked to save keeps the work when the save does not
  // happen (its dialog cancelled, the file not written).
  if (Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios) &&
      plataforma::preguntar("¿Desea guardar los cambios?", kConfirmacion, plataforma::Botones::SiNo) ==
          plataforma::Respuesta::Si &&
      !guardar())
    return false;
  Proyecto& proyecto = Proyecto::actual();
  proyecto.reiniciar();
  // The new project's defaults; a file that cannot be read leaves the
  // built-in ones, and the project is named "Defecto" either way.
  LeerBDL vdef(Directorios::dameInstancia()->dameRutaLibreria("VDef.dat"));
  if (vdef.tieneTexto() && vdef.contarObjetos("DEFECTOS") > 0) {
    bool encontrado = true;
    LeerBDL registro(vdef, "DEFECTOS", vdef.dameNombres("DEFECTOS").front(), encontrado);
    if (encontrado && registro.tieneTexto()) Defectos::dameInstancia()->leerBDL(&registro);
    else Error::dameInstancia()->mostrarError(Error::kFicheroCorrupto, "VDef.dat");
  }
  traerDefectosDelCatalogo();
  proyecto.nombrar("Defecto");
  Edificio::dameInstancia();
  if (!bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->tieneCondicionesSistema())
    cargarCondicionesEstandar();
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar) {
    // The peak-load edition edits the project's own copies of the standard
    // conditions and schedules.
    bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)
        ->copiarCondiciones(bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar));
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)
        ->copiarFaltantes(bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar));
    bdDescripcionCondicion::dameInstancia()->leerLibreria();
  }
  FicheroLog::dameInstancia()->inicializar();
  Cambios::dameInstancia()->inicializar();
  proyecto.anunciarAbierto();
  // The new project's description (the reset made it empty) in its dialog.
  entorno_.ventanas().descripcion->mostrarDescripcion(true);
  entorno_.pulsarDescripcion();
  return true;
}

bool CicloVatro::cargar(const std::string& ruta) {
  if (Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios)) {
    switch (plataforma::preguntar("¿Desea guardar los cambios del proyecto actual?", kConfirmacion,
                                  plataforma::Botones::SiNoCancelar, plataforma::Icono::Pregunta)) {
      case plataforma::Respuesta::Si:
        // The save command with its dialog: a cancelled or failed save
        // keeps the current project.
        if (!guardar()) return false;
        break;
      case plataforma::Respuesta::No:
        break;
      default:
        return false;
    }
  }
  std::string elegida = ruta;
  if (ruta.empty() || ruta == "0") {
    const auto r = plataforma::dialogos().abrirFichero("Abrir", filtroProyectos(true),
                                                       Directorios::dameInstancia()->dameRutaDatos());
    if (!r || r->empty()) return false;
    elegida = *r;
  }
  bool leido = false;
  {
    TCargando cargando;
    cargando.mostrarSobre(entorno_.ventanaPrincipal());
    leido = fichero().leerFicheroProyecto(elegida, *this);
  }
  // A refused file (its message shown) leaves the open project, and its
  // path, as they were.
  if (!leido && fichero().ficheroRechazado()) return false;
  // Opened from the start-choice dialog, the project shows its description.
  if (ruta == "0") entorno_.ventanas().descripcion->mostrarDescripcion(true);
  if (leido) {
    entorno_.habilitarProyecto();
    // A project edited by hand opens, and says so.
    avisarSelloProyecto(elegida);
    avisarSinMeteorologia();
  } else {
    // The title and the save's proposal name only a project that was opened.
    Proyecto::actual().nombrar("");
    Proyecto::actual().ponRuta("Defecto");
    mostrarErrores();
  }
  return leido;
}

bool CicloVatro::guardar() {
  // The dialog opens where the project is, proposing its file's name (a
  // new one: "Defecto" in the data folder), so that Enter saves over it.
  Proyecto& abierto = Proyecto::actual();
  const std::string carpeta =
      abierto.carpeta().empty() ? Directorios::dameInstancia()->dameRutaDatos() : abierto.carpeta();
  const std::string propuesto = abierto.fichero().empty() ? std::string("Defecto") : abierto.fichero();
  const auto r = plataforma::dialogos().guardarFichero("Guardar", filtroProyectos(false), carpeta, propuesto);
  if (!r) return false;
  std::string ruta = r->empty() ? carpeta + propuesto : *r;
  // A name typed without an extension is a project file all the same.
  const std::size_t finCarpeta = ruta.find_last_of("/\\");
  if (ruta.find('.', finCarpeta == std::string::npos ? 0 : finCarpeta + 1) == std::string::npos) ruta += ".CTE";
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar && ruta.size() > 3 &&
      mayusculas(ruta.substr(ruta.size() - 3)) == "CTE")
    ruta = ruta.substr(0, ruta.size() - 3) + "ZPW";
  // The file says the project is saved; when it cannot be written the
  // flag comes back, so the exit question still asks.
  Cambios* cambios = Cambios::dameInstancia();
  const bool habiaCambios = cambios->dameEstado(Cambios::Marca::Cambios);
  const bool calculado = cambios->dameEstado(Cambios::Marca::Calculado);
  cambios->ponEstado(Cambios::Marca::Cambios, false);
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  // The file as it was before the program first wrote over it stays beside
  // it as its backup (the path with its last three characters "BAK"), made
  // once: a later save keeps it.
  if (ruta.size() >= 3 && plataforma::existeFichero(ruta)) {
    const std::string copia = ruta.substr(0, ruta.size() - 3) + "BAK";
    std::string bytes;
    if (!plataforma::existeFichero(copia) && plataforma::leerBytes(ruta, bytes)) plataforma::escribirBytes(copia, bytes);
  }
  if (!fichero().escribirFicheroBDL(ruta, Version::dameInstancia()->dameVersion())) {
    if (habiaCambios) cambios->ponEstado(Cambios::Marca::Cambios, true);
    if (calculado) cambios->ponEstado(Cambios::Marca::Calculado, true);
    // A disk without room is said as such: the file was not opened wrongly,
    // and the one there is as it was.
    const int causa = plataforma::errorEscritura();
    if (plataforma::esFaltaDeEspacio(causa))
      plataforma::mostrarMensaje("No se ha guardado el proyecto: " + plataforma::causaErrorEscritura(causa) +
                                     ". El fichero " + ruta + " sigue como estaba.",
                                 "Error", plataforma::Icono::Error);
    else
      Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  // The results follow the project under its new name, with their codes
  // and the requirements log, so that they are still its own when it is
  // opened again.
  const std::string proyecto = abierto.nombre(), objeto = abierto.nombreObjeto(),
                    referencia = abierto.nombreReferencia();
  abierto.nombrar(ruta);
  Directorios* d = Directorios::dameInstancia();
  auto copiar = [](const std::string& desde, const std::string& hasta) {
    std::string bytes;
    if (plataforma::leerBytes(desde, bytes)) plataforma::escribirBytes(hasta, bytes);
  };
  for (auto [antes, ahora] :
       {std::pair{objeto, abierto.nombreObjeto()}, {referencia, abierto.nombreReferencia()}}) {
    if (antes == ahora) continue;
    for (const char* extension : {".res", ".cl"})
      copiar(d->dameRutaResultados(antes + extension), d->dameRutaResultados(ahora + extension));
  }
  if (proyecto != abierto.nombre() && !proyecto.empty())
    copiar(d->dameRutaTemporal(proyecto + ".log"), d->dameRutaTemporal(abierto.nombre() + ".log"));
  if (Version::dameInstancia()->dameVersion() == Version::kMurvaneRux) entorno_.escribirSistemasXML();
  mostrarErrores();
  return true;
}
