// Capture and escape evaluators not built yet: they record nothing.
#include "ai/evaluators/ChessAttribute.h"

void ChessAttribute::Jiang_Att(int) {}
void ChessAttribute::Shi_Att(int) {}
void ChessAttribute::Xiang_Att(int) {}
void ChessAttribute::Che_Att(int) {}
void ChessAttribute::Ma_Att(int) {}
void ChessAttribute::Pao_Att(int) {}
void ChessAttribute::Bing_Att(int) {}
void ChessAttribute::CK_Run_Att_Pao() {}
void ChessAttribute::Jiang_Run(int) {}
void ChessAttribute::Shi_Run(int) {}
void ChessAttribute::Xiang_Run(int) {}
void ChessAttribute::Che_Run(int) {}
void ChessAttribute::Ma_Run(int) {}
void ChessAttribute::Pao_Run(int) {}
void ChessAttribute::Bing_Run(int) {}
