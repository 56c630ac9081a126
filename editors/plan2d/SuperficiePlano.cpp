#include "editors/plan2d/SuperficiePlano.h"

#include <algorithm>
#include <memory>
#include <utility>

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

void SuperficiePlano::copiarPlano() {
  lienzo_.reset();
  mapa_ = plano_.convertToFormat(QImage::Format_RGB32);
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
  if (!leida.load(QString::fromStdString(ruta))) return false;
  plano_ = std::move(leida);
  return true;
}

bool SuperficiePlano::cargarDXF(const std::string& ruta) {
  QImage dibujo;
  auto lector = std::make_unique<LeerDXF>();
  if (!lector->leerVista2D(ruta, dibujo) || dibujo.isNull()) return false;
  plano_ = std::move(dibujo);
  return true;
}

const QImage& SuperficiePlano::imagen() {
  lienzo_.reset();
  return mapa_;
}

void SuperficiePlano::cambiado() {
  if (alCambiar) alCambiar();
}
