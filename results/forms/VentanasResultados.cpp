#include "results/forms/VentanasResultados.h"

#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/TforVentanaVisualizarFotos.h"

namespace {
VentanasResultados* instaladas = nullptr;
}

VentanasResultados* ventanasResultados() { return instaladas; }

VentanasResultados::VentanasResultados(QWidget* padre)
    : forResEdificio(new TforResEdificio(padre)),
      forResEspacio(new TforResEspacio(padre)),
      forResVentana(new TforResVentana(padre)),
      forVentanaVisualizarFotos(new TforVentanaVisualizarFotos(padre)),
      forVentanaComparar(new TforVentanaComparar(padre)),
      forVentanaCompararEspacios(new TforVentanaCompararEspacios(padre)) {
  formularios_[0] = forResEdificio;
  formularios_[1] = forResEspacio;
  formularios_[2] = forVentanaVisualizarFotos;
  formularios_[3] = forVentanaComparar;
  formularios_[4] = forVentanaCompararEspacios;
  formularios_[5] = forResVentana;
}

VentanasResultados::~VentanasResultados() {
  if (instaladas == this) instaladas = nullptr;
  if (formulariosResultadosHechos() == this) instalarFormulariosResultados(nullptr);
  for (QPointer<QWidget>& w : formularios_) delete w.data();
}

VentanasResultados* VentanasResultados::instalar() {
  VentanasResultados* antes = instaladas;
  instaladas = this;
  instalarFormulariosResultados(this);
  return antes;
}
