#pragma once
// Which car the employee may wash.

class Car;

class EmployeeController {
public:
    // On the grounds, nobody in it, and still dirty.
    static bool IsReadyCar(Car* car);
};
