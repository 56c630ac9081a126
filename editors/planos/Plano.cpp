#include "editors/planos/Plano.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <ostream>
#include <set>

#include <vtkActor.h>
#include <vtkBMPReader.h>
#include <vtkCellArray.h>
#include <vtkConeSource.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTexture.h>

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/bdPlanos.h"
#include "editors/planos/CarpetaPlanos.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace {

DestinoPlanos*& destinoInstalado() {
  static DestinoPlanos* d = nullptr;
  return d;
}

std::set<const DestinoPlanos*>& destinosVivos() {
  static std::set<const DestinoPlanos*> d;
  return d;
}

constexpr double kAlturaCono = 0.5;
constexpr double kRadioCono = 0.25;
constexpr std::array<std::array<double, 3>, 2> kColoresMarcas{{{1, 0, 0}, {0, 0, 1}}};

void error(const char* texto) { plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Error); }

void plano(vtkActor* actor) {
  actor->GetProperty()->SetAmbient(1.0);
  actor->GetProperty()->SetDiffuse(0.0);
}

// What the header of a bitmap file says of it.
struct CabeceraBMP {
  int ancho = 0;
  int alto = 0;
  int bits = 0;
};

std::optional<CabeceraBMP> leerCabeceraBMP(const plataforma::fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  unsigned char b[30];
  if (!f.read(reinterpret_cast<char*>(b), sizeof b) || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const auto entero = [&](int i) {
    return static_cast<std::int32_t>(std::uint32_t(b[i]) | std::uint32_t(b[i + 1]) << 8 |
                                     std::uint32_t(b[i + 2]) << 16 | std::uint32_t(b[i + 3]) << 24);
  };
  CabeceraBMP c;
  c.ancho = std::abs(entero(18));
  c.alto = std::abs(entero(22));
  c.bits = b[28] | b[29] << 8;
  return c;
}

} // namespace

DestinoPlanos::DestinoPlanos() { destinosVivos().insert(this); }

DestinoPlanos::~DestinoPlanos() {
  destinosVivos().erase(this);
  if (destinoInstalado() == this) destinoInstalado() = nullptr;
}

DestinoPlanos* destinoPlanos() { return destinoInstalado(); }

DestinoPlanos* instalarDestinoPlanos(DestinoPlanos* destino) {
  DestinoPlanos* anterior = destinoInstalado();
  destinoInstalado() = destino;
  return anterior;
}

void Plano::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Plano>(n); });
}

Plano::Plano(const std::string& nombre) : Contenedor(nombre) { tipo = TIPO; }

Plano::~Plano() { quitarDeVista(); }

// --- The view -----------------------------------------------------------------

DestinoPlanos* Plano::destino() const { return destinosVivos().count(destino_) ? destino_ : nullptr; }

vtkRenderer* Plano::renderer() const { return destino() ? destino_->renderer() : nullptr; }

void Plano::anadirAVista(vtkActor* actor) {
  vtkRenderer* r = renderer();
  if (actor && visible_ && r && !r->HasViewProp(actor)) r->AddActor(actor);
}

void Plano::quitarDeVista() {
  if (vtkRenderer* r = renderer())
    for (vtkActor* a : {fondo_.actor.Get(), lineas_.Get(), marcas_[0].actor.Get(), marcas_[1].actor.Get()})
      if (a) r->RemoveActor(a);
}

void Plano::renderizar() {
  if (DestinoPlanos* d = destino()) d->renderizar();
}

void Plano::colocarActores() {
  if (fondo_.actor) fondo_.actor->SetPosition(x_, y_, cota_ + kBajoCota);
  if (lineas_) lineas_->SetPosition(x_, y_, cota_ + kSobreCota);
  for (Marca& m : marcas_)
    if (m.cono) m.cono->SetCenter(m.x, m.y, cota_ + kAlturaCono / 2);
}

void Plano::rectangulo(double ancho, double alto, bool textura) {
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  puntos->InsertNextPoint(0, 0, 0);
  puntos->InsertNextPoint(ancho, 0, 0);
  puntos->InsertNextPoint(ancho, alto, 0);
  puntos->InsertNextPoint(0, alto, 0);
  if (!fondo_.datos) {
    fondo_.datos = vtkSmartPointer<vtkPolyData>::New();
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[4] = {0, 1, 2, 3};
    celdas->InsertNextCell(4, ids);
    fondo_.datos->SetPolys(celdas);
    if (textura) {
      auto coordenadas = vtkSmartPointer<vtkFloatArray>::New();
      coordenadas->SetNumberOfComponents(2);
      const float esquinas[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (const auto& t : esquinas) coordenadas->InsertNextTypedTuple(t);
      fondo_.datos->GetPointData()->SetTCoords(coordenadas);
    }
    fondo_.mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    fondo_.mapper->SetInputData(fondo_.datos);
    fondo_.actor = vtkSmartPointer<vtkActor>::New();
    fondo_.actor->SetMapper(fondo_.mapper);
    plano(fondo_.actor);
  }
  fondo_.datos->SetPoints(puntos);
  fondo_.datos->Modified();
}

// --- Loading ------------------------------------------------------------------

bool Plano::cargarBMP(const std::string& fichero, DestinoPlanos* destino, float cota) {
  cota_ = cota;
  destino_ = destino;
  fichero_ = fichero;
  visible_ = true;
  const auto ruta = plataforma::buscarFichero(fichero);
  const auto cabecera = ruta ? leerCabeceraBMP(*ruta) : std::nullopt;
  if (!cabecera) {
    error("El fichero del plano no existe");
    return false;
  }
  if (cabecera->bits < 8) {
    error("La profundidad de color del dibujo debe ser al menos de 8 bits");
    return false;
  }
  if (cabecera->ancho <= 1) {
    error("Las dimensiones del dibujo no son correctas");
    return false;
  }
  quitarDeVista();
  lector_ = vtkSmartPointer<vtkBMPReader>::New();
  lector_->SetFileName(ruta->string().c_str());
  lector_->SetDataSpacing(kUnidadInicial, kUnidadInicial, 1);
  lector_->Update();
  textura_ = vtkSmartPointer<vtkTexture>::New();
  textura_->SetInputConnection(lector_->GetOutputPort());
  textura_->InterpolateOn();
  clase_ = kBMP;
  columna_ = cabecera->ancho - 1;
  fila_ = std::max(0, cabecera->alto - 1);
  unidad_ = kUnidadInicial;
  x_ = y_ = 0;
  fondo_ = {};
  rectangulo(columna_ * double(unidad_), fila_ * double(unidad_), true);
  fondo_.actor->SetTexture(textura_);
  colocarActores();
  anadirAVista(fondo_.actor);
  renderizar();
  return true;
}

bool Plano::cargarDXF(DestinoPlanos* destino, float cota, vtkPolyData* dibujo,
                      const LeerDXF::Extension& e, const std::vector<std::string>& capas) {
  capas_ = capas;
  cota_ = cota;
  destino_ = destino;
  visible_ = true;
  const double x0 = std::floor(e.minimoX), x1 = std::ceil(e.maximoX);
  const double y0 = std::floor(e.minimoY), y1 = std::ceil(e.maximoY);
  if (x1 == x0 || !dibujo) {
    error("Las dimensiones del dibujo no son correctas");
    return false;
  }
  quitarDeVista();
  clase_ = kDXF;
  anchoDXF_ = x1 - x0;
  altoDXF_ = y1 - y0;
  fondo_ = {};
  rectangulo(anchoDXF_, altoDXF_, false);
  fondo_.actor->GetProperty()->SetColor(1, 1, 1);
  mapperLineas_ = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapperLineas_->SetInputData(dibujo);
  lineas_ = vtkSmartPointer<vtkActor>::New();
  lineas_->SetMapper(mapperLineas_);
  lineas_->GetProperty()->SetColor(0.156, 0.55, 0.99);
  plano(lineas_);
  colocarActores();
  anadirAVista(fondo_.actor);
  anadirAVista(lineas_);
  renderizar();
  return true;
}

vtkActor* Plano::dameActorFondo() const { return fondo_.actor; }
vtkActor* Plano::dameActorLineas() const { return lineas_; }
vtkActor* Plano::dameActorReferencia1() const { return marcas_[0].actor; }
vtkActor* Plano::dameActorReferencia2() const { return marcas_[1].actor; }

std::array<double, 2> Plano::dameTamano() const {
  if (clase_ == kDXF) return {anchoDXF_, altoDXF_};
  return {columna_ * double(unidad_), fila_ * double(unidad_)};
}

// --- Placing ------------------------------------------------------------------

void Plano::situar(float unidad) {
  unidad_ = unidad;
  if (clase_ != kBMP || !fondo_.actor) return;
  rectangulo(columna_ * double(unidad_), fila_ * double(unidad_), true);
  renderizar();
}

void Plano::ponCota(float cota) {
  cota_ = cota;
  colocarActores();
}

void Plano::ponReferencia(int i, float x, float y) {
  Marca& m = marcas_[i];
  if (m.actor && renderer()) renderer()->RemoveActor(m.actor);
  m = {};
  m.x = x;
  m.y = y;
  m.cono = vtkSmartPointer<vtkConeSource>::New();
  m.cono->SetDirection(0, 0, -1);
  m.cono->SetHeight(kAlturaCono);
  m.cono->SetRadius(kRadioCono);
  m.cono->CappingOn();
  m.mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  m.mapper->SetInputConnection(m.cono->GetOutputPort());
  m.actor = vtkSmartPointer<vtkActor>::New();
  m.actor->SetMapper(m.mapper);
  m.actor->GetProperty()->SetColor(kColoresMarcas[i][0], kColoresMarcas[i][1], kColoresMarcas[i][2]);
  colocarActores();
  anadirAVista(m.actor);
  renderizar();
}

void Plano::ponReferencia1(float x, float y) { ponReferencia(0, x, y); }
void Plano::ponReferencia2(float x, float y) { ponReferencia(1, x, y); }

std::optional<std::array<float, 2>> Plano::dameReferencia1() const {
  if (!marcas_[0].actor) return std::nullopt;
  return std::array<float, 2>{marcas_[0].x, marcas_[0].y};
}

std::optional<std::array<float, 2>> Plano::dameReferencia2() const {
  if (!marcas_[1].actor) return std::nullopt;
  return std::array<float, 2>{marcas_[1].x, marcas_[1].y};
}

void Plano::situarReferencia(float x, float y) {
  Marca& m = marcas_[0];
  if (!m.actor) return;
  x_ += x - m.x;
  y_ += y - m.y;
  m.x = x;
  m.y = y;
  colocarActores();
  if (vtkRenderer* r = renderer()) r->ResetCameraClippingRange();
  renderizar();
}

bool Plano::calibrar(const Plano& r) {
  const auto a1 = dameReferencia1(), a2 = dameReferencia2();
  const auto b1 = r.dameReferencia1(), b2 = r.dameReferencia2();
  const double propia = a1 && a2 ? std::hypot((*a1)[0] - (*a2)[0], (*a1)[1] - (*a2)[1]) : 0.0;
  const double ajena = b1 && b2 ? std::hypot((*b1)[0] - (*b2)[0], (*b1)[1] - (*b2)[1]) : 0.0;
  if (propia == 0.0 || ajena == 0.0) {
    error("Los dos puntos de referencia de un plano deben ser distintos");
    return false;
  }
  // The markers were picked on the plan as it shows now: a point p of the
  // view is the plan's own point (p - offset) / unit.
  const double k = ajena / propia;
  const double nuevoX = (*b1)[0] - ((*a1)[0] - x_) * k;
  const double nuevoY = (*b1)[1] - ((*a1)[1] - y_) * k;
  situar(static_cast<float>(unidad_ * k));
  x_ = static_cast<float>(nuevoX);
  y_ = static_cast<float>(nuevoY);
  marcas_[0].x = (*b1)[0];
  marcas_[0].y = (*b1)[1];
  marcas_[1].x = (*b2)[0];
  marcas_[1].y = (*b2)[1];
  colocarActores();
  if (vtkRenderer* r = renderer()) r->ResetCameraClippingRange();
  renderizar();
  return true;
}

void Plano::mostrarPlano() {
  quitarDeVista();
  visible_ = true;
  for (vtkActor* a : {fondo_.actor.Get(), lineas_.Get(), marcas_[0].actor.Get(), marcas_[1].actor.Get()})
    anadirAVista(a);
  if (vtkRenderer* r = renderer()) r->ResetCameraClippingRange();
  renderizar();
}

void Plano::ocultarPlano() {
  quitarDeVista();
  visible_ = false;
  if (vtkRenderer* r = renderer()) r->ResetCameraClippingRange();
  renderizar();
}

// --- The record -----------------------------------------------------------------

void Plano::escribirBDL(std::ostream& f) {
  fichero_ = nombreEnCarpetaPlanos(fichero_);
  f << "\"" << nombre << "\" = PLANE \n";
  f << (clase_ == kDXF ? "    PLANE_TYPE = DXF\n" : "    PLANE_TYPE = BMP\n");
  f << "    FILE = \"" << fichero_ << "\"\n";
  f << plataforma::formatoC("    UNIT = %f\n", unidad_);
  f << plataforma::formatoC("    X    = %f\n", x_);
  f << plataforma::formatoC("    Y    = %f\n", y_);
  f << plataforma::formatoC("    Z    = %f\n", cota_);
  if (clase_ == kDXF && !capas_.empty()) {
    f << "    ACADLAYER = (";
    for (std::size_t i = 0; i < capas_.size(); ++i) {
      std::string c = capas_[i];
      Util::ponerComillas(c);
      f << c << (i + 1 < capas_.size() ? ",\n" : ")\n");
    }
  }
  const char* const claves[2][2] = {{"    XC1  = %f\n", "    YC1  = %f\n"}, {"    XC2  = %f\n", "    YC2  = %f\n"}};
  for (int i = 0; i < 2; ++i)
    if (marcas_[i].actor) {
      f << plataforma::formatoC(claves[i][0], marcas_[i].x);
      f << plataforma::formatoC(claves[i][1], marcas_[i].y);
    }
  if (primero_) f << "    FIRST = TRUE\n";
  f << "      ..\n";
}

bool Plano::soltar() {
  auto* lista = dynamic_cast<Contenedor*>(damePadre());
  if (!lista) return false;
  lista->eliminarHijo(this);
  return false;
}

bool Plano::leer(LeerBDL* r, DestinoPlanos* destino) {
  destino_ = destino;
  std::string clase;
  std::int32_t estado = ESTADO_DEFECTO;
  leerTexto(r, "PLANE_TYPE", clase, estado);
  clase_ = estado != ESTADO_LEIDO || clase == "BMP" ? kBMP : kDXF;
  leerTexto(r, "FILE", fichero_, estado);
  float unidad = clase_ == kDXF ? 1.0f : kUnidadInicial, x = 0, y = 0;
  leerReal(r, "UNIT", &unidad, &estadoUnidad_);
  leerReal(r, "X", &x, &estadoX_);
  leerReal(r, "Y", &y, &estadoY_);
  leerReal(r, "Z", &cota_, &estadoCota_);
  capas_.clear();
  if (clase_ == kDXF) leerListaTextos(r, "ACADLAYER", capas_, estado);
  std::array<std::array<float, 2>, 2> marcas{};
  std::array<bool, 2> hayMarca{};
  const char* const claves[2][2] = {{"XC1", "YC1"}, {"XC2", "YC2"}};
  for (int i = 0; i < 2; ++i) {
    std::int32_t ex = ESTADO_DEFECTO, ey = ESTADO_DEFECTO;
    leerReal(r, claves[i][0], &marcas[i][0], &ex);
    leerReal(r, claves[i][1], &marcas[i][1], &ey);
    hayMarca[i] = ex == ESTADO_LEIDO && ey == ESTADO_LEIDO;
  }
  std::string primero;
  estado = ESTADO_DEFECTO;
  leerTexto(r, "FIRST", primero, estado);
  primero_ = primero == "TRUE";
  if (primero_)
    if (auto* lista = dynamic_cast<bdPlanos*>(damePadre())) lista->ponPrimerPlano(this);

  if (!fichero_.empty() && !nombreDentroDeCarpetaPlanos(fichero_)) {
    plataforma::mostrarMensaje(textoFueraDeCarpetaPlanos(fichero_), "Error", plataforma::Icono::Error);
    return soltar();
  }
  if (clase_ == kBMP) {
    const std::string nombreFichero = fichero_;
    if (!cargarBMP(rutaEnCarpetaPlanos(fichero_), destino, cota_)) return soltar();
    fichero_ = nombreFichero;
    situar(unidad);
  } else {
    LeerDXF dxf;
    vtkSmartPointer<vtkPolyData> dibujo = dxf.leerPlano(fichero_, unidad, capas_);
    if (!dibujo || !cargarDXF(destino, cota_, dibujo, dxf.extensionVisible(), capas_)) return soltar();
    unidad_ = unidad;
  }
  x_ = x;
  y_ = y;
  colocarActores();
  for (int i = 0; i < 2; ++i)
    if (hayMarca[i]) ponReferencia(i, marcas[i][0], marcas[i][1]);
  return true;
}

void Plano::leerBDL(LeerBDL* lector) { leer(lector, destinoPlanos()); }
