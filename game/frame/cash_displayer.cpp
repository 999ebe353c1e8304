/*
 * Signs up with CashManager while enabled; signing up also fills the text at once if money exists.
 */
#include "game/frame/cash_displayer.h"

#include "game/frame/cash_manager.h"

void CashDisplayer::UpdateText() {
    if (Text* t = text.get()) t->text = CashManager::GetCash();
}

void CashDisplayer::OnEnable() { CashManager::AddCashDisplayer(this); }

void CashDisplayer::OnDisable() { CashManager::RemoveCashDisplayer(this); }
