UPDATE pExtensii SET OpDaSal = 'operator',ModKConc=-1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1
