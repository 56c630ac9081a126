#include "editors/dialogos/DialogosElementos.h"

#include <QDialog>

#include "core/ObjetoBase.h"
#include "editors/DialogosEditor.h"
#include "editors/dialogos/VistaMuroCubierta.h"
#include "editors/dialogos/VistaParedExterior.h"
#include "editors/dialogos/VistaParedInterior.h"
#include "editors/dialogos/VistaParedTrombe.h"
#include "editors/dialogos/VistaVentana.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/openings/Ventana.h"

namespace {

// The opener of the elements of class E, shown by presenter P.
template <class E, class P>
void registrar(DialogosEditor& dialogos) {
  dialogos.elementos[E::TIPO] = [](ObjetoBase& elemento, QWidget* propietario) {
    auto* e = dynamic_cast<E*>(&elemento);
    if (!e) return false;
    P vista(*e, propietario);
    return vista.mostrar() == QDialog::Accepted;
  };
}

}  // namespace

void registrarDialogosElementos(DialogosEditor& dialogos) {
  registrar<Ventana, VistaVentana>(dialogos);
  registrar<ParedInterior, VistaParedInterior>(dialogos);
  registrar<ParedContactoTerreno, VistaParedContactoTerreno>(dialogos);
  registrar<ParedTrombe, VistaParedTrombe>(dialogos);
  registrar<ParedExterior, VistaParedExterior>(dialogos);
  registrar<MuroCubierta, VistaMuroCubierta>(dialogos);
}

void EdicionConDialogos::editar(Dialogo dialogo, ObjetoBase& elemento) {
  DialogosEditor& dialogos = dialogosEditor();
  if (dialogo == Dialogo::Sombra && dialogos.abrirSombra) {
    dialogos.editarSombra(elemento, nullptr);
    return;
  }
  if (dialogo != Dialogo::Sombra && dialogos.elementos.count(elemento.dameTipo()))
    dialogos.editarElemento(elemento, nullptr);
}
