#include "editors/planos/PlanosEnEscena.h"

#include "editors/escena3d/Vedificio.h"

vtkRenderer* PlanosEnEscena::renderer() { return escena_.renderer(); }

void PlanosEnEscena::renderizar() { escena_.dibujar(); }
