// Escape evaluators not built yet: they record nothing.
#include "ai/evaluators/ChessAttribute.h"

void ChessAttribute::Jiang_Run(int) {}
void ChessAttribute::Shi_Run(int) {}
void ChessAttribute::Xiang_Run(int) {}
void ChessAttribute::Che_Run(int) {}
void ChessAttribute::Ma_Run(int) {}
void ChessAttribute::Pao_Run(int) {}
void ChessAttribute::Bing_Run(int) {}
