#include "editors/dialogos/DialogosPropiedades.h"

#include <QDialog>

#include "editors/DialogosEditor.h"
#include "editors/dialogos/VentanaSombra.h"
#include "editors/dialogos/VistaDatosGenerales.h"
#include "editors/dialogos/VistaEspacio.h"
#include "editors/dialogos/VistaPlanta.h"
#include "model/shades/ObstaculoRectangular.h"

void registrarDialogosPropiedades(DialogosEditor& dialogos, EntornoPropiedades entorno) {
  dialogos.elementos[Espacio::TIPO] = [](ObjetoBase& elemento, QWidget* propietario) {
    auto* e = dynamic_cast<Espacio*>(&elemento);
    if (!e) return false;
    VistaEspacio vista(*e, propietario);
    return vista.mostrar() == QDialog::Accepted;
  };
  dialogos.elementos[Planta::TIPO] = [](ObjetoBase& elemento, QWidget* propietario) {
    auto* p = dynamic_cast<Planta*>(&elemento);
    if (!p) return false;
    VistaEditarPlanta vista(*p, propietario);
    return vista.mostrar() == QDialog::Accepted;
  };
  // The previous-floor choices come with "Ninguna" last, which the dialog
  // adds itself.
  dialogos.abrirPlantaNueva = [](PeticionPlantaNueva& peticion, QWidget* propietario) {
    auto* p = dynamic_cast<Planta*>(peticion.planta);
    if (!p) return false;
    std::vector<std::string> plantas = peticion.plantas;
    if (!plantas.empty() && plantas.back() == "Ninguna") plantas.pop_back();
    VistaPlanta vista(*p, propietario);
    vista.ponListaPlantas(plantas);
    vista.ponListaCotas(peticion.cotas);
    if (!peticion.preseleccion.empty()) vista.seleccionarPlantaAnterior(peticion.preseleccion);
    return vista.mostrar() == QDialog::Accepted && !vista.dameCancelado();
  };
  dialogos.abrirDatosGenerales = [localidad = entorno.localidadDescripcion](DatosGenerales& datos,
                                                                          QWidget* propietario) {
    VistaDatosGenerales vista(datos, propietario, localidad);
    vista.mostrar();
  };
  dialogos.abrirSombra = [](ObjetoBase& sombra, QWidget* propietario) {
    if (auto* s = dynamic_cast<ObstaculoRectangular*>(&sombra)) editarSombra(*s, propietario);
  };
}
