INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Ore_zi, Ore_Normat, Norma, CuDeduceri, DedDinPin, CufGarS, CuCAsM) VALUES (1, 2024, 5, 7, 'O''Brien Ana', 8, 8, 1.00, 1, 1, 0, 1)
