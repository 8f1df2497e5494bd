UPDATE pPerson SET Ind='a''b', Cod_mese = 4 WHERE Cod_Unit=1 AND Marca=1
