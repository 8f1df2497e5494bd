UPDATE pExtensii SET zCompConc=2,LeiCompConc=350.75,OreReduse=4,BzOreReduse=0,LeiOreReduse=0,OreGreva=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2
