#pragma once
// The newspaper's offers, made on first use.

class NewspaperMng {
public:
    static void purge();
};
