#pragma once
// Selection radius of the geometry hit tests (metres): a picked point counts
// as an outline vertex when it lies at most this far from it.  The project
// defaults set it from their "RadioSeleccion" value; 0.5 until then.

float radioSeleccion();
void ponRadioSeleccion(float radio);
