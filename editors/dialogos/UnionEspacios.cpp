#include "editors/dialogos/UnionEspacios.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/AreaEntera.h"
#include "core/Cambios.h"
#include "core/Formato.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "platform/qt/LienzoImagen.h"

namespace {

std::string texto(ObjetoBase* o, const char* atributo) {
  std::string t;
  o->dameAtributoTexto(atributo, t);
  return t;
}

template <class T>
std::vector<T*> hijosDe(ObjetoBase* padre) {
  std::vector<T*> l;
  for (int i = 0; padre && i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i))) l.push_back(h);
  return l;
}

bool desplazado(const Espacio& e) {
  return e.dameXColocacion() != Espacio::kNoDado || e.dameYColocacion() != Espacio::kNoDado ||
         e.dameAzimuthColocacion() != Espacio::kNoDado;
}

constexpr std::uint8_t kParedInterior = 5;

// The kinds of wall the virtual join carries over.
bool seMueve(std::uint8_t tipo) { return tipo == 3 || tipo == 5 || tipo == 6 || tipo == 8 || tipo == 41; }

}  // namespace

// --- The join ---------------------------------------------------------------------------

bool UnionEspacios::elegir(const std::string& nombre) {
  const auto it = std::find(elegidos_.begin(), elegidos_.end(), nombre);
  if (it != elegidos_.end()) {
    elegidos_.erase(it);
    return true;
  }
  if (elegidos_.size() >= 2) {
    plataforma::mostrarMensaje(kMasDeDosEspacios, "Información", plataforma::Icono::Informacion);
    return false;
  }
  elegidos_.push_back(nombre);
  return true;
}

Espacio* UnionEspacios::espacio(const std::string& nombre) const {
  for (Planta* p : hijosDe<Planta>(Edificio::dameInstancia()))
    for (Espacio* e : hijosDe<Espacio>(p))
      if (e->dameNombre() == nombre) return e;
  return nullptr;
}

UnionEspacios::Resultado UnionEspacios::unir() {
  if (elegidos_.size() < 2) {
    plataforma::mostrarMensaje(kMenosDeDosEspacios, "Información", plataforma::Icono::Informacion);
    return Resultado::Pocos;
  }
  const bool si = plataforma::preguntar(kConfirmarUnion, "Información", plataforma::Botones::SiNo) ==
                  plataforma::Respuesta::Si;
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  if (!si) return Resultado::Rechazado;
  Espacio* b = espacio(elegidos_[0]);
  Espacio* o = espacio(elegidos_[1]);
  if (!b || !o) return Resultado::Rechazado;
  if (desplazado(*b) || desplazado(*o)) {
    plataforma::mostrarMensaje(kEspacioDesplazado, "Información", plataforma::Icono::Informacion);
    return Resultado::Rechazado;
  }
  const Resultado r = intentarUnion();
  if (r != Resultado::Virtual) return r;
  unirVirtualmente();
  moverCerramientos();
  return Resultado::Virtual;
}

UnionEspacios::Resultado UnionEspacios::intentarUnion() {
  if (elegidos_.size() != 2) return Resultado::Virtual;
  Espacio* b = espacio(elegidos_[0]);
  Espacio* o = espacio(elegidos_[1]);
  if (!b || !o || b->damePadre() != o->damePadre()) return Resultado::Virtual;
  switch (b->unir(o)) {
    case Espacio::ResultadoUnion::Unidos: return Resultado::Unidos;
    case Espacio::ResultadoUnion::Declinado: return Resultado::Declinado;
    case Espacio::ResultadoUnion::Virtual: break;
  }
  return Resultado::Virtual;
}

void UnionEspacios::unirVirtualmente() {
  const std::string nombreBase = base();
  auto elegido = [this](const std::string& n) {
    return std::find(elegidos_.begin(), elegidos_.end(), n) != elegidos_.end();
  };
  Espacio* b = nullptr;
  AreaEntera junta;
  bool primera = true;
  double volumen = 0;
  for (Planta* p : hijosDe<Planta>(Edificio::dameInstancia()))
    for (Espacio* e : hijosDe<Espacio>(p)) {
      if (!elegido(e->dameNombre())) {
        // Partitions that faced either space face the base.
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
          ObjetoBase* w = e->dameHijo(i);
          if (w->dameTipo() == kParedInterior && elegido(texto(w, "Vecino")))
            w->ponAtributoTexto("Vecino", nombreBase);
        }
        continue;
      }
      if (e->dameNombre() == nombreBase) b = e;
      // The walls between the two go, from both sides; an outline another
      // element shares stays.
      std::vector<ObjetoBase*> entre;
      for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        ObjetoBase* w = e->dameHijo(i);
        if (w->dameTipo() == kParedInterior && elegido(texto(w, "Vecino"))) entre.push_back(w);
      }
      for (ObjetoBase* w : entre) e->quitarMuro(w);
      const AreaEntera& propia = e->dameCoordenadas()->dameAreaEntera();
      if (primera) {
        junta = propia;
        primera = false;
      } else {
        AreaEntera unidas;
        AreaEntera::booleana(junta, propia, unidas, AreaEntera::UNION);
        junta = std::move(unidas);
      }
      volumen += static_cast<double>(e->dameAltura()) * static_cast<double>(propia.area()) / 1e6;
    }
  if (!b) return;
  b->ponAtributoTexto("Area", Formato::decimales(static_cast<double>(junta.area()) / 1e6, 4));
  b->ponAtributoTexto("Volumen", Formato::decimales(volumen, 4));
}

void UnionEspacios::moverCerramientos() {
  Espacio* b = espacio(base());
  Espacio* otro = elegidos_.size() == 2 ? espacio(elegidos_[1]) : nullptr;
  if (!b || !otro || b == otro) return;
  auto* planta = dynamic_cast<Planta*>(b->damePadre());
  const std::string prefijo = texto(b, "Nombre") + "_MCP";
  for (Muro* viejo : hijosDe<Muro>(otro)) {
    const std::uint8_t tipo = viejo->dameTipo();
    if (!seMueve(tipo)) continue;
    auto* nuevo = dynamic_cast<Muro*>(b->buscarPorNombre(b->crearHijo(prefijo, tipo)));
    if (!nuevo) continue;
    const std::string construccion = texto(viejo, "Construcción");
    if (tipo == 41) {
      // A Trombe wall keeps all it is; only its place is the new one's.
      const std::string origen = texto(nuevo, "Origen");
      nuevo->copiarAtributosDe(viejo);
      nuevo->ponAtributoTexto("Origen", origen);
    }
    nuevo->ponEspacio(planta, b->dameNombre());
    nuevo->ponPuntos(*viejo->dameCoordenadas());
    if (tipo == 3) nuevo->calcularGeometria();
    nuevo->ponAtributoTexto("Construcción", construccion);
    if (tipo == kParedInterior) nuevo->ponAtributoTexto("Vecino", texto(viejo, "Vecino"));
    if (tipo != 3) nuevo->calcularGeometria();
    for (Ventana* v : hijosDe<Ventana>(viejo)) {
      auto* copia = dynamic_cast<Ventana*>(nuevo->buscarPorNombre(nuevo->crearHijo(texto(v, "Nombre"), Ventana::TIPO)));
      if (!copia) continue;
      copia->copiarAtributosDe(v);
      copia->calcularGeometria();
    }
  }
  // The absorbed space goes, with its walls and windows, its markers and
  // its outline when nothing else uses it.
  if (auto* suya = dynamic_cast<Planta*>(otro->damePadre())) suya->eliminarEspacio(otro);
  elegidos_.erase(elegidos_.begin() + 1);
}

// --- The window -------------------------------------------------------------------------

namespace {

constexpr int kNivelEspacio = 2;

int nivel(const QTreeWidgetItem* nodo) {
  int n = 0;
  for (const QTreeWidgetItem* p = nodo ? nodo->parent() : nullptr; p; p = p->parent()) ++n;
  return n;
}

// The space of a space's node (its floor by the parent's text).
Espacio* espacioDelNodo(const QTreeWidgetItem* nodo) {
  if (!nodo || nivel(nodo) != kNivelEspacio) return nullptr;
  const std::string planta = nodo->parent()->text(0).toStdString();
  if (planta.empty()) return nullptr;
  ObjetoBase* p = Edificio::dameInstancia()->buscarPorNombre(planta);
  return p ? dynamic_cast<Espacio*>(p->buscarPorNombre(nodo->text(0).toStdString())) : nullptr;
}

const QColor kCrema(255, 251, 240);

}  // namespace

TforVentanaUnionEspacios::TforVentanaUnionEspacios(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forVentanaUnionEspacios");
  setWindowTitle(QString::fromUtf8("Unión de Espacios"));
  setModal(false);
  // No border icons: it is shown and hidden by the editors' join command
  // and its own buttons.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

  tvGeometria = new QTreeWidget;
  tvGeometria->setObjectName("tvGeometria");
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setMinimumWidth(60);
  auto* panel = new QWidget;
  panel->setObjectName("Panel1");
  edtEBase = new QLineEdit(panel);
  edtEBase->setObjectName("edtEBase");
  edtEBase->setReadOnly(true);
  Lista = new QListWidget(panel);
  Lista->setObjectName("Lista");
  Lista->setMaximumHeight(60);
  btnAceptar = new QPushButton("Aceptar", panel);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton("Cancelar", panel);
  btnCancelar->setObjectName("btnCancelar");
  scrol = new QScrollArea(panel);
  scrol->setObjectName("scrol");
  foto = new QLabel;
  foto->setObjectName("foto");
  foto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrol->setWidget(foto);
  scrol->setWidgetResizable(false);

  auto* capaPanel = new QVBoxLayout(panel);
  capaPanel->addWidget(new QLabel("Espacio Base:", panel));
  capaPanel->addWidget(edtEBase);
  capaPanel->addWidget(new QLabel("Espacios a Unir:", panel));
  capaPanel->addWidget(Lista);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  capaPanel->addLayout(botones);
  capaPanel->addWidget(scrol, 1);
  auto* division = new QSplitter(this);
  division->setObjectName("Splitter1");
  division->addWidget(tvGeometria);
  division->addWidget(panel);
  division->setSizes({169, 206});
  division->setChildrenCollapsible(false);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(division);
  resize(375, 420);

  connect(tvGeometria, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* nodo, int) { tvGeometriaDblClick(nodo); });
  connect(tvGeometria, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) { tvGeometriaChange(nodo); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, &QWidget::hide);
}

void TforVentanaUnionEspacios::rellenarArbol() {
  const QSignalBlocker bloqueo(tvGeometria);
  tvGeometria->clear();
  auto* raiz = new QTreeWidgetItem(tvGeometria, QStringList{"Edificio"});
  Edificio* edificio = Edificio::dameInstancia();
  std::vector<std::string> plantas;
  edificio->dameNombresHijos(plantas);
  for (const std::string& p : plantas) {
    auto* nodo = new QTreeWidgetItem(raiz, QStringList{QString::fromStdString(p)});
    std::vector<std::string> espacios;
    if (auto* planta = dynamic_cast<Contenedor*>(edificio->buscarPorNombre(p))) planta->dameNombresHijos(espacios);
    for (const std::string& e : espacios) new QTreeWidgetItem(nodo, QStringList{QString::fromStdString(e)});
  }
  raiz->setExpanded(true);
  uniones_.vaciar();
  mostrarElegidos();
}

void TforVentanaUnionEspacios::mostrarElegidos() {
  Lista->clear();
  for (const std::string& n : uniones_.elegidos()) Lista->addItem(QString::fromStdString(n));
  edtEBase->setText(QString::fromStdString(uniones_.base()));
}

void TforVentanaUnionEspacios::tvGeometriaDblClick(QTreeWidgetItem* nodo) {
  if (!nodo || nivel(nodo) != kNivelEspacio) return;
  uniones_.elegir(nodo->text(0).toStdString());
  mostrarElegidos();
}

void TforVentanaUnionEspacios::tvGeometriaChange(QTreeWidgetItem* nodo) {
  Espacio* e = espacioDelNodo(nodo);
  auto* planta = e ? dynamic_cast<Planta*>(e->damePadre()) : nullptr;
  if (!planta) return;
  const Planta::MedidasPlano m = planta->medirPlanta();
  QImage imagen(std::max(m.ancho, 1), std::max(m.alto, 1), QImage::Format_RGB32);
  imagen.fill(kCrema);
  {
    LienzoImagen lienzo(imagen);
    e->dibujarContorno(lienzo);
  }
  foto->setPixmap(QPixmap::fromImage(imagen));
  foto->adjustSize();
  foto->move(1, 1);
  e->seleccionar3D();
}

void TforVentanaUnionEspacios::showEvent(QShowEvent* evento) {
  // The picture starts blank on every showing.
  QImage blanco(std::max(foto->width(), 1), std::max(foto->height(), 1), QImage::Format_RGB32);
  blanco.fill(kCrema);
  foto->setPixmap(QPixmap::fromImage(blanco));
  QDialog::showEvent(evento);
}

void TforVentanaUnionEspacios::btnAceptarClick() {
  const UnionEspacios::Resultado r = uniones_.unir();
  if (r == UnionEspacios::Resultado::Unidos || r == UnionEspacios::Resultado::Declinado ||
      r == UnionEspacios::Resultado::Virtual)
    hide();
  mostrarElegidos();
}
