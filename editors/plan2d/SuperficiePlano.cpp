#include "editors/plan2d/SuperficiePlano.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QPainter>
#include <QString>

#include "editors/planos/LeerDXF.h"

SuperficiePlano::SuperficiePlano() : mapa_(600, 600, QImage::Format_RGB32) { mapa_.fill(Qt::white); }

SuperficiePlano::~SuperficiePlano() = default;

plataforma::Lienzo& SuperficiePlano::lienzo() {
  if (!lienzo_) lienzo_.emplace(mapa_);
  return *lienzo_;
}

void SuperficiePlano::nuevoMapa(int ancho, int alto) {
  lienzo_.reset();
  if (mapa_.width() != ancho || mapa_.height() != alto)
    mapa_ = QImage(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
  mapa_.fill(Qt::white);
  cambiado();
}

void SuperficiePlano::pintarPlano(int ancho, int alto, double x0, double y0, double escala) {
  nuevoMapa(ancho, alto);
  if (!hayPlano()) return;
  QPainter p(&mapa_);
  if (!plano_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x0, y0, escala * plano_.width(), escala * plano_.height()), plano_);
  } else {
    p.setPen(QPen(Qt::black, 0));
    for (std::size_t i = 0; i < segmentos_.size(); ++i) {
      const int capa = capaSegmentos_[i];
      if (capa >= 0 && capa < static_cast<int>(visibles_.size()) && !visibles_[static_cast<std::size_t>(capa)])
        continue;
      const auto& s = segmentos_[i];
      p.drawLine(QPointF(x0 + escala * s[0], y0 + escala * s[1]), QPointF(x0 + escala * s[2], y0 + escala * s[3]));
    }
  }
  p.end();
  cambiado();
}

void SuperficiePlano::guardarRespaldo() {
  lienzo_.reset();
  respaldo_ = mapa_.copy();
}

void SuperficiePlano::restaurarRespaldo() {
  if (respaldo_.isNull()) return;
  lienzo_.reset();
  mapa_ = respaldo_.copy();
  cambiado();
}

bool SuperficiePlano::cargarImagen(const std::string& ruta) {
  QImage leida;
  if (!leida.load(QString::fromStdString(ruta)) || leida.width() < 1 || leida.height() < 1) return false;
  quitarPlano();
  plano_ = std::move(leida);
  anchoPlano_ = plano_.width();
  altoPlano_ = plano_.height();
  return true;
}

bool SuperficiePlano::cargarDXF(const std::string& ruta) {
  QImage dibujo;
  auto lector = std::make_unique<LeerDXF>();
  if (!lector->leerVista2D(ruta, dibujo) || dibujo.isNull()) return false;
  quitarPlano();
  anchoPlano_ = dibujo.width();
  altoPlano_ = dibujo.height();
  // The drawing's points run upward from its lower-left corner; the
  // underlay's pixels downward from its top-left one.
  const auto& puntos = lector->puntos();
  const double alto = altoPlano_;
  for (std::size_t i = 0; i < lector->segmentos().size(); ++i) {
    const auto& s = lector->segmentos()[i];
    const auto& a = puntos[static_cast<std::size_t>(s[0])];
    const auto& b = puntos[static_cast<std::size_t>(s[1])];
    segmentos_.push_back({a[0], alto - a[1], b[0], alto - b[1]});
    capaSegmentos_.push_back(lector->capasSegmentos()[i]);
  }
  capas_ = lector->capas();
  visibles_.assign(capas_.size(), true);
  return true;
}

void SuperficiePlano::quitarPlano() {
  plano_ = QImage();
  segmentos_.clear();
  capaSegmentos_.clear();
  capas_.clear();
  visibles_.clear();
  anchoPlano_ = altoPlano_ = 0;
}

void SuperficiePlano::ponCapasVisibles(const std::vector<bool>& visibles) {
  visibles_ = visibles;
  visibles_.resize(capas_.size(), true);
}

const QImage& SuperficiePlano::imagen() {
  lienzo_.reset();
  return mapa_;
}

void SuperficiePlano::cambiado() {
  if (alCambiar) alCambiar();
}
