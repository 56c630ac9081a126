#include "editors/vista3d/Editor3D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "editors/DialogosEditor.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "editors/vista3d/ImagenVista3D.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "editors/vista3d/ReconstruccionEscena.h"
#include "editors/vista3d/SolEditor3D.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

namespace {

// A kind toggle of "Elementos Visibles": its flag, the kinds it hides and
// shows, its captions and images (kSinCambio: the image stays).
constexpr int kSinCambio = -2;
struct Conmutador {
  const char* entrada;
  const char* bandera;
  std::vector<int> tipos;
  const char* textoVisible;
  const char* textoOculto;
  int imagenVisible;
  int imagenOculta;
};

const std::vector<Conmutador>& conmutadores() {
  static const std::vector<Conmutador> t = {
      {"PlantasVisibles1", "plantasVisibles", {1}, "Plantas Visibles", "Plantas No Visibles", 0, 5},
      {"EspaciosVisibles1", "espaciosVisibles", {2}, "Espacios Visibles", "Espacios No Visibles", 1, 6},
      {"MurosInterioresVisibles1", "murosInterioresVisibles", {5}, "Cerramientos Interiores Visibles",
       "Cerramientos Interiores No Visibles", 4, 9},
      {"MurosExterioresVisibles1", "murosExterioresVisibles", {3}, "Cerramientos Exteriores Visibles",
       "Cerramientos Exteriores No Visibles", 3, 8},
      {"ParedesCTerreno1", "murosTerrenoVisibles", {6}, "Cerramientos C. Terreno Visibles",
       "Cerramientos C. Terreno No Visibles", 21, 38},
      {"CubiertasVisibles1", "cubiertasVisibles", {8}, "Cubiertas Visibles", "Cubiertas No Visibles", 35, 37},
      {"VentanasVisibles1", "ventanasVisibles", {4, 54}, "Ventanas Visibles", "Ventanas No Visibles", 2, 7},
      {"ToldosVisibles1", "proteccionesVisibles", {54}, "Protecciones Visibles", "Protecciones No Visibles", -1,
       -1},
      {"ObjetosLejanos2", "objetosLejanosVisibles", {39}, "Objetos Lejanos Visibles",
       "Objetos Lejanos No Visibles", 21, 21},
      {"Puentestrmicostipo12", "puenteTipo1Visible", {42}, "OTROS Visibles", "OTROS No Visibles", 11, 11},
      {"Puentestrmicostipo22", "puenteTipo2Visible", {43}, "HUECO_VENTANA Visibles", "HUECO_VENTANA No Visibles",
       12, 12},
      {"Puentestrmicostipo32", "puenteTipo3Visible", {44}, "FRENTE_FORJADO Visibles",
       "FRENTE_FORJADO No Visibles", 13, 13},
      {"Puentestrmicostipo42", "puenteTipo4Visible", {45}, "UNION_CUBIERTA Visibles",
       "UNION_CUBIERTA No Visibles", 14, 14},
      {"Puentestrmicostipo52", "puenteTipo5Visible", {46}, "PILAR Visibles", "PILAR No Visibles", kSinCambio,
       kSinCambio},
      {"Puentestrmicostipo62", "puenteTipo6Visible", {47}, "UNION_T_CERRAMIENTO Visibles",
       "UNION_T_CERRAMIENTO No Visibles", kSinCambio, kSinCambio},
      {"Puentestrmicostipo72", "puenteTipo7Visible", {48}, "ESQUINA_CONVEXA_FORJADO Visibles",
       "ESQUINA_CONVEXA_FORJADO No Visibles", kSinCambio, kSinCambio},
      {"Puentestrmicostipo82", "puenteTipo8Visible", {49}, "ESQUINA_CONVEXA_CERRAMIENTO Visibles",
       "ESQUINA_CONVEXA_CERRAMIENTO No Visibles", kSinCambio, kSinCambio},
      {"Puentestrmicostipo92", "puenteTipo9Visible", {50}, "ESQUINA_CONCAVA_CERRAMIENTO Visibles",
       "ESQUINA_CONCAVA_CERRAMIENTO No Visibles", kSinCambio, kSinCambio},
  };
  return t;
}

// The entries "Mostrar Todo" sets back to visible, in its order.
constexpr const char* kMostrarTodo[] = {"PlantasVisibles1",         "EspaciosVisibles1", "MurosInterioresVisibles1",
                                        "MurosExterioresVisibles1", "ParedesCTerreno1",  "VentanasVisibles1",
                                        "CubiertasVisibles1"};

const char* kPuentesDiseno[] = {"OTROS",
                                "HUECO_VENTANA",
                                "FRENTE_FORJADO",
                                "UNION_CUBIERTA",
                                "PILAR",
                                "UNION_T_CERRAMIENTO",
                                "ESQUINA_CONVEXA_FORJADO",
                                "ESQUINA_CONVEXA_CERRAMIENTO",
                                "ESQUINA_CONCAVA_CERRAMIENTO"};

// The creation tools' switches (a line begun is none: it belongs to its
// tool's switch).
constexpr Interruptor kModos[] = {
    Interruptor::Linea,          Interruptor::PoliLinea, Interruptor::Dividir,
    Interruptor::Cubierta,       Interruptor::Espacio,   Interruptor::Planta,
    Interruptor::BorrarVertices, Interruptor::Sombra,    Interruptor::Ventana,
    Interruptor::LineaCumbre,    Interruptor::Forjado,   Interruptor::InsertarVertice};

Poligono* poligonoDeLista(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

Planta* plantaDe(Edificio* edificio, const std::string& nombre) {
  return edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

using editor3d::porNombre;

}  // namespace

Editor3D::Editor3D(Vedificio* escena, Seleccion3D* seleccion, EdicionElementos* edicion, Entorno entorno)
    : edificio3D_(escena),
      seleccion3D_(seleccion),
      edicion_(edicion),
      entorno_(std::move(entorno)),
      enCurso_(std::make_unique<ElementoEnMarcadores>(*this)) {
  crearControles();
  botones_ = std::make_unique<BotonesHerramientas>(BotonesHerramientas{
      control("btnMover"), control("btnCrearPlanta"), control("btnCrearEspacio"), control("btnCrearMuros"),
      control("btnCrearVentana"), control("btnForjadosA"), control("btnForjados"), control("btnSombra"),
      control("btnCrearCubiertas"), control("btnLinea"), control("btnLineaCumbre"), control("btnHacha"),
      control("btnUnirEspacios"), control("btnBorrar"), control("btnPoliLinea"), control("btnInsertarVertice")});
  ponerVisibilidadInicial();
  registrarHerramientasDibujo();
  imagen_ = std::make_unique<ImagenVista3D>(*this);
  sol_ = std::make_unique<SolEditor3D>(*this);
  reconstruccion_ = std::make_unique<ReconstruccionEscena>(*this);
  ordenesElementos_ = std::make_unique<OrdenesElementos>(*this);
}

Editor3D::~Editor3D() = default;

void Editor3D::crearControles() {
  auto boton = [this](const std::string& nombre, const char* texto, bool visible = true, bool habilitado = true) {
    Control c;
    c.texto = texto;
    c.visible = visible;
    c.habilitado = habilitado;
    controles_[nombre] = c;
  };
  // Upper toolbar.
  boton("lbPlantaActual", "Planta actual:");
  boton("btnArbol", "Visualizar árbol del Edificio");
  boton("btnDesplazar3", "Desplazar");
  boton("btnZoom3", "Zoom");
  boton("btnTrackball3", "Movimiento Libre");
  boton("BotonPVista", "Puntos de vista");
  boton("BotonElementosVisibles", "Elementos Visibles");
  boton("BotonModoVisualizacion", "Modo de Visualización");
  boton("BotonModoSeleccion", "Modo de Selección");
  boton("ToolButton2", "", false);
  boton("ToolButton1", "btnMallaSol", false);
  controles_["ToolButton1"].abajo = true;
  boton("Botonimagen", "Imagen");
  boton("btnCargarPlano", "Gestión de Planos");
  boton("btnRegla", "Para medir distancias");
  boton("btnCoordenadas", "Definir vértices");
  boton("ToolButton4", "plano3D", false);
  boton("ToolButton5", "", false);
  boton("ToolButton7", "", false);
  // Lower toolbar: the creation tools.
  boton("btnMover", "", false);
  boton("btnCrearPlanta", "Crear Planta");
  boton("btnCrearEspacio", "Crear Espacio");
  boton("btnCrearMuros", "Crear Muros");
  boton("btnCrearVentana", "Crear Ventanas");
  boton("btnForjadosA", "Crear Forjados Automáticos");
  boton("btnForjados", "Crear Forjados");
  boton("btnSombra", "Crear Sombras");
  boton("btnCrearCubiertas", "Crear Cerramientos Singulares");
  boton("btnLinea", "Línea Auxiliar 2D");
  boton("btnLineaCumbre", "Línea Auxiliar 3D");
  boton("btnHacha", "Dividir Espacios", Version::dameInstancia()->dameVersion() != Version::kTemudaro);
  boton("btnUnirEspacios", "Unir Espacios");
  boton("btnBorrar", "Borrar Vértices", true, false);
  boton("btnPoliLinea", "Dibujar Vértices", true, false);
  boton("btnInsertarVertice", "Insertar Vértice", true, false);
  boton("Seleccion", "Selección", false);
  controles_["Seleccion"].abajo = true;

  // Menus.
  boton("MalladeAlambre2", "Malla Visible");
  controles_["MalladeAlambre2"].imagen = 19;
  boton("PuentesTrmicos1", "Puentes Térmicos", false);
  boton("btnMostrarTodo", "Mostrar Todo");
  boton("btnEsferas", "Ocultar Esferas");
  boton("btnMostrarLineas", "Ocultar Lineas Auxiliares");
  boton("Transparente2", "Transparente");
  boton("Opaco2", "Opaco");
  controles_["Opaco2"].imagen = 10;
  boton("SeleccinActiva2", "Selección Activada");
  boton("SeleccinDesactivada2", "Selección Desactivada");
  controles_["SeleccinDesactivada2"].imagen = 10;
  boton("ObtenerBMPdelEdificio2", "Obtener Imagen del Edificio");
  boton("PVPlanta", "Vista en Planta");
  boton("PVNorte", "Alzado Y");
  boton("PVSur", "Alzado -Y");
  boton("PVEste", "Alzado X");
  boton("FachadaOeste1", "Alzado -X");
  boton("btnZoom1", "Zoom");
  boton("btnDesplazar1", "Desplazar");
  boton("btnTrackball1", "TrackBall");
  boton("MenuItem8", "Vista en Planta");
  boton("MostrarSloPlantaActual1", "Mostrar Planta Seleccionada");
  boton("btnFin1", "Fin");
  boton("btnNuevoElemento", "Nuevo Elemento");
  boton("N1", "-");
  boton("btnDefinirPuntos", "Definir Puntos");
  controles_["btnDefinirPuntos"].abajo = true;
  boton("btnZoom", "Zoom");
  boton("btnDesplazar", "Desplazar");
  boton("btnTrackball", "TrackBall", false);
  boton("VistaenPlanta1", "Vista en Planta");
  boton("MostrarPlantaSeleccionada1", "Mostrar Planta Seleccionada");
  boton("TipodeCerramiento1", "Tipo de Elemento");
  boton("btnFin", "Fin");
  boton("btnDefinirPuntos2", "Definir Puntos");
  controles_["btnDefinirPuntos2"].abajo = true;
  boton("btnZoom2", "Zoom");
  boton("btnDesplazar2", "Desplazar");
  boton("ForjadoAutomatico1", "Forjado Automático");
  // The slab menu: the slab kinds, the definition modes and its "Fin" come
  // with the slab tool.
  boton("btnSuelo", "Suelo");
  boton("btnTecho", "Techo");
  // The window tool's menu: its modes and "Igual al muro" come with the
  // tool.
  boton("btnFin3", "Fin");
  boton("MostrarSoloPlantaActual", "Mostrar Sólo la Planta Actual");
  boton("LlevarespaciodeTrabajoalacotaactual1", "Llevar espacio de Trabajo a la Planta actual");
  // "Elementos Visibles": their captions and images come with the flags.
  for (const Conmutador& c : conmutadores()) boton(c.entrada, c.textoVisible);

  if (Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno) {
    controles_["btnForjados"].texto = "Crear Losas";
    controles_["btnForjadosA"].texto = "Crear Losas Automáticas";
    controles_["ForjadoAutomatico1"].texto = "Losa automática";
  }
}

void Editor3D::ponerVisibilidadInicial() {
  for (const Conmutador& c : conmutadores()) {
    visibles_[c.bandera] = 1;
    Control& e = control(c.entrada);
    e.texto = c.textoVisible;
    if (c.imagenVisible != kSinCambio) e.imagen = c.imagenVisible;
  }
  // The thermal-bridge entries carry their bare kind names until clicked.
  for (int i = 0; i < 9; ++i) control("Puentestrmicostipo" + std::to_string(i + 1) + "2").texto = kPuentesDiseno[i];
  control("ObjetosLejanos2").texto = "Objetos Lejanos";
  control("ObjetosLejanos2").habilitado = false;
  for (const char* b : {"puenteTipo10Visible", "puenteTipo11Visible", "puenteTipo12Visible"}) visibles_[b] = 1;
  visibles_["mallaVisible"] = 1;
  control("MalladeAlambre2").texto = "Malla Visible";
  control("MalladeAlambre2").imagen = 19;
  esferasVisibles_ = true;
  control("btnEsferas").texto = "Ocultar Esferas";
  lineasVisibles_ = true;
  control("btnMostrarLineas").texto = "Ocultar Lineas Auxiliares";
}

const Control& Editor3D::control(const std::string& nombre) const {
  auto it = controles_.find(nombre);
  // Every control is made up front: a name that is none is misspelt.
  if (it == controles_.end()) throw std::logic_error("Control desconocido: " + nombre);
  return it->second;
}

Control& Editor3D::control(const std::string& nombre) {
  return const_cast<Control&>(static_cast<const Editor3D&>(*this).control(nombre));
}

Control& Editor3D::declararControl(const std::string& nombre, const std::string& texto) {
  if (controles_.count(nombre)) throw std::logic_error("Control repetido: " + nombre);
  Control& c = controles_[nombre];
  c.texto = texto;
  return c;
}

int Editor3D::visible(const std::string& bandera) const {
  auto it = visibles_.find(bandera);
  // Every flag is set up front with the view: a name that is none is misspelt.
  if (it == visibles_.end()) throw std::logic_error("Bandera de visibilidad desconocida: " + bandera);
  return it->second;
}

bool Editor3D::modo(Interruptor i) const {
  return const_cast<Editor3D*>(this)->interruptor(i);
}

bool& Editor3D::interruptor(Interruptor i) {
  for (HerramientaEditor3D* h : todas_)
    if (bool* b = h->interruptor(i)) return *b;
  // Every switch is some tool's: one that is none's is a fault.
  throw std::logic_error("Interruptor sin herramienta: " + std::to_string(static_cast<int>(i)));
}

void Editor3D::estado(const std::string& texto) {
  if (entorno_.ponEstado) entorno_.ponEstado(texto);
}

void Editor3D::cursor(CursorVista c) {
  if (entorno_.ponCursor) entorno_.ponCursor(c);
}

void Editor3D::reiniciarInteractor() {
  if (entorno_.reiniciarInteractor) entorno_.reiniciarInteractor();
}

void Editor3D::cambiado() {
  if (alCambiar_) alCambiar_();
}

// --- What the tools share ---------------------------------------------------------------

bool Editor3D::rechazarInicio(std::initializer_list<std::pair<const Control*, std::string>> casos) {
  for (const auto& [boton, texto] : casos)
    if (boton->abajo) {
      plataforma::mostrarMensaje(texto, "Información", plataforma::Icono::Informacion);
      return true;
    }
  return false;
}

// --- The window's hooks as the tools see them ---------------------------------------------

bool Editor3D::pedirNombre(std::string& nombre) { return entorno_.pedirNombre && entorno_.pedirNombre(nombre); }

bool Editor3D::pedirCotas(float& cota0, float& cota1) {
  return entorno_.pedirCotas && entorno_.pedirCotas(cota0, cota1);
}

std::string Editor3D::elegirEspacio(const std::vector<std::string>& espacios) {
  return entorno_.elegirEspacio ? entorno_.elegirEspacio(espacios) : std::string();
}

void Editor3D::colocarTrabajo(bool llevarAPlantaActual, float cota) {
  if (entorno_.colocarTrabajo) entorno_.colocarTrabajo(llevarAPlantaActual, cota);
}

void Editor3D::procesarEventos() {
  if (entorno_.procesarEventos) entorno_.procesarEventos();
}

void Editor3D::quitarDeCubiertas(int codigo) {
  if (entorno_.quitarDeCubiertas) entorno_.quitarDeCubiertas(codigo);
}

QWidget* Editor3D::ventana() { return entorno_.ventana ? entorno_.ventana() : nullptr; }

void Editor3D::recalcularPlantaActual() { reconstruccion_->recalcularPlantaActual(); }

void Editor3D::apagarDibujo() {
  control("btnCrearPlanta").abajo = control("btnCrearEspacio").abajo = control("btnMover").abajo =
      false;
  interruptor(Interruptor::Planta) = interruptor(Interruptor::Espacio) = false;
  herramientasVertices(false);
  modoNavegar_ = modoDesplazar_ = modoGirar_ = modoNavegar4_ = modoZoom_ = false;
}

// --- The tools ---------------------------------------------------------------------------

void Editor3D::registrarHerramientasDibujo() {
  dibujo_ = std::make_unique<HerramientaDibujo>(*this);
  singulares_ = std::make_unique<HerramientaSingulares>(*this);
  huecosYLineas_ = std::make_unique<HerramientaHuecosYLineas>(*this);
  forjados_ = std::make_unique<HerramientaForjados>(*this);
  todas_ = {dibujo_.get(), singulares_.get(), huecosYLineas_.get(), forjados_.get()};
}

bool Editor3D::cederPaso(const HerramientaEditor3D& quien) {
  for (HerramientaEditor3D* h : todas_)
    if (h != &quien && !h->cederPaso()) return false;
  return true;
}

void Editor3D::pararOtras(const HerramientaEditor3D& quien) {
  for (HerramientaEditor3D* h : todas_)
    if (h != &quien) h->parar();
}

void Editor3D::apartarOtras(const HerramientaEditor3D& quien) {
  for (HerramientaEditor3D* h : todas_)
    if (h != &quien) h->apartar();
}

void Editor3D::espaciosCopiados(const HerramientaEditor3D& quien) {
  for (HerramientaEditor3D* h : todas_)
    if (h != &quien) h->espaciosCopiados();
}

void Editor3D::herramientasVertices(bool habilitadas) {
  for (const char* b : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) {
    control(b).habilitado = habilitadas;
    if (!habilitadas) control(b).abajo = false;
  }
  if (!habilitadas)
    for (Interruptor m : {Interruptor::BorrarVertices, Interruptor::PoliLinea, Interruptor::InsertarVertice})
      ponModo(m, false);
}

// --- The right-click menu of the drawing tools ----------------------------------------------

void Editor3D::btnNuevoElementoClick() {
  // The first tool drawing something takes it.
  HerramientaEditor3D* orden[] = {dibujo_.get(), singulares_.get(), huecosYLineas_.get()};
  for (HerramientaEditor3D* h : orden)
    if (h->nuevoElemento()) break;
  cambiado();
}

void Editor3D::btnFinClick() {
  levantarNavegacion();
  estado("");
  // The singular closure first, then the floor or space, then the
  // dividing polyline and the lines.
  HerramientaEditor3D* orden[] = {singulares_.get(), dibujo_.get(), huecosYLineas_.get(), forjados_.get()};
  for (HerramientaEditor3D* h : orden)
    if (!h->fin()) {
      cambiado();
      return;
    }
  // The drawing tools go up.
  for (const char* b : {"btnCrearEspacio", "btnCrearCubiertas", "btnLinea", "btnPoliLinea", "btnCrearPlanta"})
    control(b).abajo = false;
  for (Interruptor m : {Interruptor::Espacio, Interruptor::Cubierta, Interruptor::Linea, Interruptor::PoliLinea,
                        Interruptor::Planta})
    ponModo(m, false);
  herramientasVertices(false);
  cursor(CursorVista::Normal);
  cambiado();
}

void Editor3D::levantarNavegacion() {
  ponerNavegacion(false, false, false);
  modoNavegar_ = false;
  for (const char* b : {"btnDesplazar3", "btnZoom3", "btnTrackball3", "btnMover"})
    control(b).abajo = false;
  cursor(CursorVista::Normal);
}

// --- Floors, activation, reset ---------------------------------------------------------

void Editor3D::ponerListaPlantas() {
  listaPlantas_.clear();
  Edificio* edificio = Edificio::dameInstancia();
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i))) listaPlantas_.push_back(p->dameNombre());
  cambiado();
}

void Editor3D::FormActivate() {
  control("lbPlantaActual").texto = Idioma::dameInstancia()->traducir("Planta") + " actual";
  ponerListaPlantas();
  if (textoListaPlantas_.empty() && !listaPlantas_.empty()) {
    textoListaPlantas_ = listaPlantas_.front();
    nombrePlantaActual_ = textoListaPlantas_;
    // Its level and outline with it, as a choice in the list gives them.
    if (Planta* p = plantaDe(Edificio::dameInstancia(), nombrePlantaActual_)) {
      cotaActual_ = p->dameZ();
      poligonoActual_ = poligonoDeLista(p->dameNombrePoligono());
    }
  }
  cambiado();
}

void Editor3D::reiniciarEstado() {
  listaPlantas_.clear();
  textoListaPlantas_.clear();
  nombreEspacioActual_.clear();
  nombrePlantaActual_.clear();
  poligonoActual_ = nullptr;
  for (HerramientaEditor3D* h : todas_) h->reiniciar();
  enCurso_->numPuntos = 0;
  control("btnCrearEspacio").abajo = false;
  control("btnPoliLinea").abajo = false;
  escalaPlano_ = 1.0f;
  enCurso_->primerPunto = false;
  planoDXF_ = false;
  situandoPlano_ = false;
  // The next project starts with no navigation tool down (points are
  // defined) and the pointer's read-out at the origin.
  levantarNavegacion();
  for (const char* b : {"btnZoom", "btnZoom2", "btnDesplazar", "btnDesplazar2", "btnTrackball"})
    control(b).abajo = false;
  for (const char* b : {"btnDefinirPuntos", "btnDefinirPuntos2"}) control(b).abajo = true;
  reiniciarInteractor();
  if (entorno_.ponCoordenadas) {
    const std::string cero = plataforma::formatoDecimales(0, 2);
    entorno_.ponCoordenadas(cero, cero, cero);
  }
  // What the next project shows is every kind: the flags and captions go
  // back with the scene.
  ponerVisibilidadInicial();
  if (edificio3D_) {
    if (!edificio3D_->mallaVisible()) edificio3D_->mostrarMalla();
    if (!edificio3D_->esferasVisibles()) edificio3D_->mostrarEsferas();
  }
  cambiado();
}

Planta* Editor3D::plantaActualModelo() const {
  return nombrePlantaActual_.empty() ? nullptr : plantaDe(Edificio::dameInstancia(), nombrePlantaActual_);
}

// --- Visibility -------------------------------------------------------------------------

void Editor3D::alternarVisibilidad(const std::string& entrada) {
  auto it = std::find_if(conmutadores().begin(), conmutadores().end(),
                         [&](const Conmutador& c) { return entrada == c.entrada; });
  if (it == conmutadores().end()) return;
  Control& e = control(it->entrada);
  int& bandera = visibles_[it->bandera];
  const bool ocultar = bandera == 1;
  const int imagen = ocultar ? it->imagenOculta : it->imagenVisible;
  if (imagen != kSinCambio) e.imagen = imagen;
  bandera = ocultar ? 0 : 1;
  e.texto = ocultar ? it->textoOculto : it->textoVisible;
  if (edificio3D_)
    for (int t : it->tipos) ocultar ? edificio3D_->ocultarTipo(t) : edificio3D_->mostrarTipo(t);
  cambiado();
}

void Editor3D::btnMostrarTodoClick() {
  for (const char* entrada : kMostrarTodo)
    for (const Conmutador& c : conmutadores())
      if (std::string(entrada) == c.entrada) {
        Control& e = control(c.entrada);
        e.texto = c.textoVisible;
        e.imagen = c.imagenVisible;
        visibles_[c.bandera] = 1;
      }
  if (edificio3D_) edificio3D_->mostrarTodo();
  cambiado();
}

void Editor3D::MalladeAlambre1Click() {
  Control& e = control("MalladeAlambre2");
  int& bandera = visibles_["mallaVisible"];
  if (bandera == 1) {
    e.imagen = 39;
    bandera = 0;
    e.texto = "Malla No Visible";
    if (edificio3D_) edificio3D_->ocultarMalla();
  } else {
    e.imagen = 19;
    bandera = 1;
    e.texto = "Malla Visible";
    if (edificio3D_) edificio3D_->mostrarMalla();
  }
  cambiado();
}

void Editor3D::TransparenteClick() {
  if (edificio3D_) edificio3D_->ponTransparente();
  control("Opaco2").imagen = -1;
  control("Transparente2").imagen = 10;
  cambiado();
}

void Editor3D::OpacoClick() {
  if (edificio3D_) edificio3D_->ponOpaco();
  control("Opaco2").imagen = 10;
  control("Transparente2").imagen = -1;
  cambiado();
}

void Editor3D::btnEsferasClick() {
  const bool ocultar = esferasVisibles_;
  if (edificio3D_) ocultar ? edificio3D_->ocultarEsferas() : edificio3D_->mostrarEsferas();
  control("btnEsferas").texto = ocultar ? "Mostrar Esferas" : "Ocultar Esferas";
  // The end spheres of the roof lines with them.
  porNombre<Linea>(*bdLineas::dameInstancia(), [ocultar](Linea& l) {
    if (l.tipoLinea != 1 || l.tieneEsferas() != ocultar) return;
    if (ocultar) l.quitarEsferas();
    else l.crearEsferas(Defectos::dameInstancia()->Radio);
  });
  esferasVisibles_ = !ocultar;
  cambiado();
}

void Editor3D::btnMostrarLineasClick() {
  const bool ocultar = lineasVisibles_;
  porNombre<Linea>(*bdLineas::dameInstancia(), [ocultar](Linea& l) { ocultar ? l.ocultar() : l.mostrar(); });
  porNombre<PoliLinea>(*bdPoliLineas::dameInstancia(), [ocultar](PoliLinea& p) { ocultar ? p.ocultar() : p.mostrar(); });
  lineasVisibles_ = !lineasVisibles_;
  control("btnMostrarLineas").texto = lineasVisibles_ ? "Ocultar Lineas Auxiliares" : "Mostrar Lineas Auxiliares";
  if (edificio3D_) edificio3D_->renderizar();
  cambiado();
}

void Editor3D::NoVisible1Click(int codigo) {
  if (edificio3D_) edificio3D_->ocultarPoligono(codigo);
}

void Editor3D::OcultarFloor1Click(int codigo) {
  if (!edificio3D_) return;
  if (const poligono* p = edificio3D_->buscarPoligono(codigo)) edificio3D_->ocultarPlanta(p->nombrePlanta);
}

void Editor3D::MostrarFloor1Click(int codigo) {
  if (!edificio3D_) return;
  if (const poligono* p = edificio3D_->buscarPoligono(codigo)) edificio3D_->mostrarPlanta(p->nombrePlanta);
}

void Editor3D::OcultarSpaceClick(int codigo) {
  if (!edificio3D_) return;
  if (const poligono* p = edificio3D_->buscarPoligono(codigo))
    edificio3D_->ocultarEspacio(p->nombrePlanta, p->nombreEspacio);
}

void Editor3D::MostrarSpace1Click(int codigo) {
  if (!edificio3D_) return;
  if (const poligono* p = edificio3D_->buscarPoligono(codigo))
    edificio3D_->mostrarEspacio(p->nombrePlanta, p->nombreEspacio);
}

void Editor3D::MostrarPlantaSeleccionada1Click() {
  if (edificio3D_) edificio3D_->mostrarSoloPlanta(nombrePlantaActual_, true);
}

// --- Marking and editing -------------------------------------------------------------------

void Editor3D::marcarPoligono(int codigo) {
  if (edificio3D_) edificio3D_->marcarPoligono(codigo);
}

void Editor3D::seleccionarPoligono(int codigo) {
  if (edificio3D_) edificio3D_->seleccionarPoligono(codigo);
}

void Editor3D::restaurarColores() {
  if (edificio3D_) edificio3D_->restaurarColores();
}

void Editor3D::MarcarElemento(int codigo) {
  if (!edificio3D_) return;
  edificio3D_->quitarNormal();
  if (Defectos::dameInstancia()->Marcar3D != 0) edificio3D_->marcarPoligono(codigo);
}

void Editor3D::MostrarNormal(int codigo) {
  if (edificio3D_) edificio3D_->mostrarNormal(codigo);
}

void Editor3D::SeleccinActiva1Click() {
  seleccion_ = true;
  control("Seleccion").abajo = true;
  control("SeleccinDesactivada2").imagen = -1;
  control("SeleccinActiva2").imagen = 10;
  cambiado();
}

void Editor3D::SeleccinDesactivada1Click() {
  seleccion_ = false;
  control("Seleccion").abajo = false;
  control("SeleccinDesactivada2").imagen = 10;
  control("SeleccinActiva2").imagen = -1;
  cambiado();
}

// --- Points of view and navigation ---------------------------------------------------------

void Editor3D::PVPlantaClick() {
  cursor(CursorVista::Espera);
  if (edificio3D_) edificio3D_->vistaPlanta();
  cursor(CursorVista::Normal);
}

void Editor3D::PVNorteClick() {
  if (edificio3D_) edificio3D_->alzadoY();
}
void Editor3D::PVSurClick() {
  if (edificio3D_) edificio3D_->alzadoMenosY();
}
void Editor3D::PVEsteClick() {
  if (edificio3D_) edificio3D_->alzadoX();
}
void Editor3D::FachadaOeste1Click() {
  if (edificio3D_) edificio3D_->alzadoMenosX();
}

void Editor3D::ponerNavegacion(bool zoom, bool desplazar, bool trackball) {
  modoZoom_ = zoom;
  modoDesplazar_ = desplazar;
  modoTrackball_ = trackball;
  modoGirar_ = false;
  modoNavegar4_ = false;
}

void Editor3D::btnZoomClick() {
  ponerNavegacion(true, false, false);
  reiniciarInteractor();
  for (const char* e : {"btnZoom", "btnZoom2"}) control(e).abajo = true;
  for (const char* e : {"btnDesplazar", "btnDesplazar2", "btnDefinirPuntos", "btnDefinirPuntos2"})
    control(e).abajo = false;
  control("btnZoom3").abajo = true;
  control("btnDesplazar3").abajo = false;
  control("btnTrackball3").abajo = false;
  cursor(CursorVista::Zoom);
  cambiado();
}

void Editor3D::btnDesplazarClick() {
  ponerNavegacion(false, true, false);
  for (const char* e : {"btnDesplazar", "btnDesplazar2"}) control(e).abajo = true;
  for (const char* e : {"btnZoom", "btnZoom2", "btnDefinirPuntos", "btnDefinirPuntos2"}) control(e).abajo = false;
  control("btnDesplazar3").abajo = true;
  control("btnZoom3").abajo = false;
  control("btnTrackball3").abajo = false;
  cursor(CursorVista::Mover);
  cambiado();
}

void Editor3D::btnTrackballClick() {
  ponerNavegacion(false, false, true);
  control("btnTrackball").abajo = true;
  for (const char* e : {"btnDesplazar", "btnZoom", "btnDefinirPuntos"}) control(e).abajo = false;
  control("btnTrackball3").abajo = true;
  control("btnDesplazar3").abajo = false;
  control("btnZoom3").abajo = false;
  cursor(CursorVista::Normal);
  cambiado();
}

void Editor3D::btnDefinirPuntosClick() {
  ponerNavegacion(false, false, false);
  modoNavegar_ = false;
  for (const char* e : {"btnDefinirPuntos", "btnDefinirPuntos2"}) control(e).abajo = true;
  for (const char* e : {"btnZoom", "btnZoom2", "btnDesplazar", "btnDesplazar2"}) control(e).abajo = false;
  control("btnMover").abajo = false;
  cursor(CursorVista::Normal);
  cambiado();
}

void Editor3D::btnFin1Click() {
  ponerNavegacion(false, false, false);
  modoNavegar_ = false;
  for (const char* e : {"btnMover", "btnDesplazar3", "btnZoom3", "btnTrackball3"}) control(e).abajo = false;
  cursor(CursorVista::Normal);
  estado("");
  cambiado();
}

void Editor3D::PopupDerechoPopup() {
  control("btnDefinirPuntos").abajo = true;
  const bool linea = control("btnLinea").abajo;
  control("btnNuevoElemento").visible = !linea;
  control("N1").visible = !linea;
  const std::pair<const char*, bool> modos[] = {
      {"btnZoom", modoZoom_}, {"btnDesplazar", modoDesplazar_}, {"btnTrackball", modoTrackball_}};
  for (const auto& [entrada, activo] : modos) {
    control(entrada).abajo = activo;
    if (activo) control("btnDefinirPuntos").abajo = false;
  }
  control("TipodeCerramiento1").visible = control("btnCrearCubiertas").abajo;
  cambiado();
}

void Editor3D::PopUpZoomPopup() {
  control("btnZoom1").abajo = modoZoom_;
  control("btnDesplazar1").abajo = modoDesplazar_;
  control("btnTrackball1").abajo = modoTrackball_;
  cambiado();
}

void Editor3D::herramientaCamara(Camara c) {
  struct Herramienta {
    bool Editor3D::*bandera;
    const char* boton;
    CursorVista cursor;
    const char* texto;
  };
  static const Herramienta tabla[] = {
      {&Editor3D::modoDesplazar_, "btnDesplazar3", CursorVista::Mover,
       "Desplazar. Pulse el botón izquierdo del ratón y arrástrelo para desplazar el punto de vista"},
      {&Editor3D::modoZoom_, "btnZoom3", CursorVista::Zoom,
       "Zoom. Pulse el botón izquierdo del ratón y desplácelo arriba o abajo para acercar o alejar"},
      {&Editor3D::modoTrackball_, "btnTrackball3", CursorVista::Mano, "Movimiento libre del punto de vista"},
  };
  const Herramienta& h = tabla[static_cast<int>(c)];
  if (!(this->*h.bandera)) {
    modoNavegar_ = true;
    for (const Herramienta& o : tabla) {
      control(o.boton).abajo = &o == &h;
      this->*o.bandera = &o == &h;
    }
    control("btnMover").abajo = true;
    cursor(h.cursor);
    estado(h.texto);
  } else {
    estado(" ");
    soltarCamara();
    cursor(CursorVista::Normal);
  }
  reiniciarInteractor();
  cambiado();
}

void Editor3D::soltarCamara() {
  modoNavegar_ = false;
  ponerNavegacion(false, false, false);
  for (const char* b : {"btnMover", "btnDesplazar3", "btnZoom3", "btnTrackball3"}) control(b).abajo = false;
  cambiado();
}

void Editor3D::btnMoverClick() {
  if (!modoNavegar_) {
    modoNavegar_ = true;
    control("btnMover").abajo = true;
    ponerNavegacion(false, true, false);
    cursor(CursorVista::Mover);
  } else {
    modoNavegar_ = false;
    control("btnMover").abajo = false;
    ponerNavegacion(false, false, false);
    cursor(CursorVista::Normal);
  }
  reiniciarInteractor();
  cambiado();
}

void Editor3D::cbListaPlantasChange() {
  if (interruptor(Interruptor::Planta) || interruptor(Interruptor::Espacio) ||
      interruptor(Interruptor::Linea) || interruptor(Interruptor::Cubierta)) {
    textoListaPlantas_ = nombrePlantaActual_;
    cambiado();
    return;
  }
  if (Planta* p = plantaDe(Edificio::dameInstancia(), textoListaPlantas_)) {
    nombrePlantaActual_ = textoListaPlantas_;
    cotaActual_ = p->dameZ();
    poligonoActual_ = poligonoDeLista(p->dameNombrePoligono());
  }
  if (entorno_.colocarTrabajo)
    entorno_.colocarTrabajo(control("LlevarespaciodeTrabajoalacotaactual1").abajo, cotaActual_);
  cambiado();
}

void Editor3D::LlevarespaciodeTrabajoalacotaactual1Click() {
  Control& c = control("LlevarespaciodeTrabajoalacotaactual1");
  c.abajo = !c.abajo;
  if (entorno_.colocarTrabajo) entorno_.colocarTrabajo(c.abajo, cotaActual_);
  cambiado();
}

// The button follows its window: down while it is shown (a window that
// could not be shown leaves it up).
void Editor3D::alternarVentana(const char* boton, const std::function<void(bool)>& mostrar,
                               const std::function<bool()>& visible) {
  const bool antes = visible && visible();
  if (mostrar) mostrar(!antes);
  control(boton).abajo = visible ? visible() : !antes;
  cambiado();
}

void Editor3D::btnArbolClick() { alternarVentana("btnArbol", entorno_.mostrarArbol, entorno_.arbolVisible); }

void Editor3D::ventanaArbolCerrada() {
  control("btnArbol").abajo = false;
  cambiado();
}

void Editor3D::ventanaCoordenadasCerrada() {
  control("btnCoordenadas").abajo = false;
  cambiado();
}

void Editor3D::btnCoordenadasClick() {
  alternarVentana("btnCoordenadas", entorno_.mostrarCoordenadas, entorno_.coordenadasVisibles);
}

void Editor3D::btnCargarPlanoClick() {
  if (entorno_.mostrarPlanos) entorno_.mostrarPlanos();
}

void Editor3D::ToolButton7Click() {
  if (entorno_.mostrarCondiciones) entorno_.mostrarCondiciones();
}

// --- The pointer ----------------------------------------------------------------------------

namespace {

// The menu a right press opens by the first tool button down.
constexpr std::pair<const char*, const char*> kMenusHerramienta[] = {
    {"btnMover", "PopUpZoom"},         {"btnCrearPlanta", "PopupDerecho"}, {"btnCrearEspacio", "PopupDerecho"},
    {"btnLinea", "PopupDerecho"},      {"btnCrearCubiertas", "PopupDerecho"}, {"btnForjados", "PopupForjados"},
    {"btnCrearVentana", "PopupVentanas"}, {"btnHacha", "PopupDerecho"},
};

}  // namespace

// The press's dispatch: the tool whose press comes first among those that
// take one.
HerramientaEditor3D* Editor3D::herramientaQuePulsa(Pulsacion& pulsacion) const {
  HerramientaEditor3D* elegida = nullptr;
  for (HerramientaEditor3D* h : todas_)
    if (const std::optional<Pulsacion> p = h->pulsacion(); p && (!elegida || *p < pulsacion)) {
      elegida = h;
      pulsacion = *p;
    }
  return elegida;
}

std::optional<Pulsacion> Editor3D::pulsacionActiva() const {
  if (entorno_.planosActivos && entorno_.planosActivos()) return std::nullopt;
  Pulsacion p{};
  if (!herramientaQuePulsa(p)) return std::nullopt;
  return p;
}

bool Editor3D::navegando() const {
  return modoNavegar_ || modoZoom_ || modoDesplazar_ || modoTrackball_ || modoGirar_ || modoNavegar4_;
}

void Editor3D::pulsar(int x, int y, bool izquierdo, bool derecho) {
  if (derecho && !modoTrackball_) {
    for (const auto& [boton, menu] : kMenusHerramienta)
      if (control(boton).abajo) {
        if (entorno_.mostrarMenu) entorno_.mostrarMenu(menu);
        cambiado();
        return;
      }
    VentanaVisualizacionDblClick(x, y);
    cambiado();
    return;
  }
  botonPulsado_ = true;
  // The camera moves through the interactor, which has the press already.
  if (navegando() || !seleccion3D_) return;
  if (const auto p = seleccion3D_->puntoEn(x, y, cotaActual_)) {
    if (VentanaPuntos* puntos = dialogosEditor().ventanaPuntos()) puntos->ponPunto(p->x, p->y);
    puntoTecleado_ = false;
    if (pulsarEn(*p)) return;
  }
  // A point that runs away from the work plane reaches no tool.
  Pulsacion pulsacion{};
  if (!izquierdo || !seleccion_ || (entorno_.planosActivos && entorno_.planosActivos()) ||
      herramientaQuePulsa(pulsacion))
    return;
  for (Interruptor m : kModos)
    if (modo(m)) return;
  if (const int codigo = seleccion3D_->elementoEn(x, y)) marcarPoligono(codigo);
}

void Editor3D::pulsarTecleado(long x, long y) {
  botonPulsado_ = true;
  if (navegando()) return;
  puntoTecleado_ = true;
  pulsarEn({static_cast<float>(x / 1000.0), static_cast<float>(y / 1000.0), cotaActual_});
  puntoTecleado_ = false;
}

bool Editor3D::pulsarEn(const plataforma::PuntoEscena& p) {
  if (entorno_.planosActivos && entorno_.planosActivos()) {
    if (entorno_.pulsarPlanos) entorno_.pulsarPlanos(p.x, p.y);
  } else {
    Pulsacion pulsacion{};
    HerramientaEditor3D* herramienta = herramientaQuePulsa(pulsacion);
    if (!herramienta) return false;
    herramienta->pulsar(pulsacion, p);
  }
  cambiado();
  return true;
}

void Editor3D::soltar(int x, int y, bool derecho) {
  botonPulsado_ = false;
  if (modoNavegar_ || modoZoom_ || modoDesplazar_ || modoGirar_ || modoTrackball_ || modoNavegar4_ || derecho) return;
  // The tool that works by dragging finishes at the release's point.
  HerramientaEditor3D* arrastre = nullptr;
  for (HerramientaEditor3D* h : todas_)
    if (h->arrastrando()) {
      arrastre = h;
      break;
    }
  if (arrastre) {
    const auto p = seleccion3D_ ? seleccion3D_->puntoEn(x, y, cotaActual_) : std::nullopt;
    // A release away from the work plane makes nothing of the drag.
    if (!p) arrastre->abandonarArrastre();
    if (!p || !arrastre->soltarEn(*p)) {
      cambiado();
      return;
    }
  }
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  cambiado();
}

void Editor3D::VentanaVisualizacionClick() {
  if (control("btnPoliLinea").abajo) return;
  if (!control("btnMover").abajo) reiniciarInteractor();
}

void Editor3D::mover(int x, int y, bool shift, bool ctrl) {
  if (trasDobleClick_) {
    trasDobleClick_ = false;
    if (edificio3D_) edificio3D_->renderizar();
    botonPulsado_ = false;
    VentanaVisualizacionClick();
    if (entorno_.procesarEventos) entorno_.procesarEventos();
  }
  if (!botonPulsado_) {
    if (!seleccion3D_ || !entorno_.ponCoordenadas) return;
    const auto p = seleccion3D_->puntoEn(x, y, cotaActual_);
    if (!p) return;
    std::string z = plataforma::formatoDecimales(p->z, 2);
    if (z == plataforma::formatoDecimales(-0.01, 2)) z = plataforma::formatoDecimales(0, 2);
    entorno_.ponCoordenadas(plataforma::formatoDecimales(p->x, 2), plataforma::formatoDecimales(p->y, 2), z);
    return;
  }
  if (modoNavegar_ || modoZoom_ || modoGirar_ || modoDesplazar_) {
    if (entorno_.pasarMovimiento) entorno_.pasarMovimiento(x, y, shift, ctrl);
    return;
  }
  if (control("btnPoliLinea").abajo) {
    alternarMovimiento_ = !alternarMovimiento_;
    if (alternarMovimiento_) return;
    if (entorno_.procesarEventos) entorno_.procesarEventos();
    if (!seleccion3D_ || !entorno_.ponCoordenadas) return;
    if (const auto p = seleccion3D_->puntoEn(x, y, cotaActual_))
      entorno_.ponCoordenadas(plataforma::formatoDecimales(p->x, 2), plataforma::formatoDecimales(p->y, 2), "");
  }
}
