UPDATE pCorvalt SET zB_Cal=8,zB_LNp=0,zB_Uni=5,LB_Uni=625 + 10,zB_CAS=3,LB_CAS=375 + 0,zB_ICop=0,LB_ICop=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2
