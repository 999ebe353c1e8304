#pragma once
// The taxes now due, as the tax manager hands them out (by reference, through the hub).

struct TaxManager_Tax {
    float carTax = 0;
    float officeTax = 0;
    float bankTax = 0;
    int employeeTax = 0;

    float GetTotalValue() const { return carTax + officeTax + bankTax + static_cast<float>(employeeTax); }
    bool HaveTax() const { return carTax > 0 || officeTax > 0 || bankTax > 0 || employeeTax > 0; }
};
