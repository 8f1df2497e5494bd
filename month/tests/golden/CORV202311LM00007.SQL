--EXPORT Corvalt, Anul=2023, Luna=11, Cod_LocM=    7

-- EXPORT pPerson --
IF NOT EXISTS ( SELECT Marca FROM pPerson WHERE Cod_Unit=1 AND Marca=101) INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,Anterior,CNP) VALUES (1,101,'D''Arcy','ªtefãnuþ','','1800101123456') --ENDIF
GO
UPDATE pPerson SET DN_Ok=1,DataNast=NULL,Sex=1,CPA='',LN_Tara='',LN_Judet='',LN_Loc='Braºov',LN_ESat=0,LN_Sat='',AI_Tip=0,AI_Ser='',AI_Nr='',AI_DatEl=NULL,AI_Elib='',Adr_Jud='',Adr_Loc='',Adr_ESat=0,Adr_Sat='',Adr_Sec=0,Adr_Str='',Adr_CP='',Adr_Nr='',Adr_Bloc='',Adr_Sc='',Adr_Et='',Adr_Ap='',Adr_Tel='',DataPrAnga='2010-09-01',DataUnit='2015-03-02',Plecat=0,DataPlec=NULL,ArtPlec='',LitPlec='',ObsPlec='',EPTalie=0,EPPantof=0,GrSang=0,Rh=0,CMSer='',CMNr='',CodStudii=0,UltStudii='',CodBanca=0,ContPers='',CuPrZiLuc=0,TipPerAnga=0,LuniIntrer=0,CodCasaSan=0,CatAsig=0,CtgAsig='',Cod_Mese=NULL,Cod_Spec=0,Handic=0,Sters=0,Oper='admin' WHERE Cod_Unit=1 AND Marca=101
GO
IF NOT EXISTS ( SELECT Marca FROM pPerson WHERE Cod_Unit=1 AND Marca=102) INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,Anterior,CNP) VALUES (1,102,'Popa','Ana','Ionescu','2900202123457') --ENDIF
GO
UPDATE pPerson SET DN_Ok=0,DataNast='1990-02-02',Sex=2,CPA='',LN_Tara='',LN_Judet='',LN_Loc='',LN_ESat=0,LN_Sat='',AI_Tip=0,AI_Ser='',AI_Nr='',AI_DatEl=NULL,AI_Elib='',Adr_Jud='',Adr_Loc='',Adr_ESat=0,Adr_Sat='',Adr_Sec=0,Adr_Str='',Adr_CP='',Adr_Nr='',Adr_Bloc='',Adr_Sc='',Adr_Et='',Adr_Ap='',Adr_Tel='',DataPrAnga=NULL,DataUnit=NULL,Plecat=0,DataPlec=NULL,ArtPlec='',LitPlec='',ObsPlec='',EPTalie=0,EPPantof=0,GrSang=0,Rh=0,CMSer='',CMNr='',CodStudii=0,UltStudii='',CodBanca=0,ContPers='',CuPrZiLuc=0,TipPerAnga=0,LuniIntrer=0,CodCasaSan=0,CatAsig=0,CtgAsig='',Cod_Mese=0,Cod_Spec=0,Handic=0,Sters=0,Oper='admin' WHERE Cod_Unit=1 AND Marca=102
GO

-- EXPORT pCorvalt --
INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) VALUES (1,2023,11,101,1,8,8)
GO
UPDATE pCorvalt SET Nume_Pren='D''Arcy ªtefãnuþ',TipAnga=1,TipContr=0,Retea=0,A_vec=0,L_vec=0,Ore_Normat=168,Norma=8,Ore_Zi=8,Grupa=0,Ind_CS=0,Cod_LocM=7,Cod_Func=NULL,SalNeg=0,Salar=4500,SalBaza=4500,TarifOrar=0,TOMed=0,TOLun=0,SalLuna=0,OreEfLuc=0,SalEfLuc=0,SumSpPerm=0,LeiSpPerm=0,SumSpNepe=0,LeiSpNepe=0,OreInvo=0,ZStudii=0,LZStudii=0,LeiStudii=0,ZCFS_CV=0,OreNemot=0,ZCFS_FV=0,ZLipsa=0,ZSuspClc=0,ZSuspTot=0,ZCon_Ntot=0,ZCon_Stot=0,ZCon_Rtot=0,ZCon_Etot=0,ZB_Cal=0,ZB_LNp=0,ZB_Uni=0,LB_Uni=0,ZB_CAS=0,LB_CAS=0,ZB_ICop=0,LB_ICop=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pCorvalt SET Diferente=0,Brut=1234.5,CastigBrut=0,Baza_CiSom=0,ScutSomA=0,ScutSomU=0,CiSom=0,MC_CiAsS=0,Baza_CiAsS=0,ScutAsSA=0,ScutAsSU=0,CiAsS=0,Baza_CiCAS=0,ZBcCASFB=0,BC_CiCASFB=0,CiCAS=0,CuFGarS=0,CuCAsM=1,CuDeduceri=0,CheltProf=0,CheltProfEf=0,VenitNet=0,CfDedC=0,NrPrsIntr=0,DedPersMax=0,DedPersBz=0,DedPersBzEf=0,DedSupli=0,DedSupliEf=0,VenitBC=0,ScutImpA=0,ImpozitLC=0,Impozit=0,AltePlati=0,Disponibil=0,DeRetinut=0,Retineri=0,RegulImpo=0,DifRestPl=0,RestPlata=0,Oper='admin',Sters=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pCorvalt SET AlteDrept=0,AjutDeces=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) VALUES (1,2023,11,102,1,8,8)
GO
UPDATE pCorvalt SET Nume_Pren='Popa Ana',TipAnga=0,TipContr=0,Retea=0,A_vec=0,L_vec=0,Ore_Normat=84,Norma=4,Ore_Zi=4,Grupa=0,Ind_CS=0,Cod_LocM=7,Cod_Func=0,SalNeg=0,Salar=2000,SalBaza=0,TarifOrar=0,TOMed=0,TOLun=0,SalLuna=0,OreEfLuc=0,SalEfLuc=0,SumSpPerm=0,LeiSpPerm=0,SumSpNepe=0,LeiSpNepe=0,OreInvo=0,ZStudii=0,LZStudii=0,LeiStudii=0,ZCFS_CV=0,OreNemot=0,ZCFS_FV=0,ZLipsa=0,ZSuspClc=0,ZSuspTot=0,ZCon_Ntot=0,ZCon_Stot=0,ZCon_Rtot=0,ZCon_Etot=0,ZB_Cal=0,ZB_LNp=0,ZB_Uni=0,LB_Uni=0,ZB_CAS=0,LB_CAS=0,ZB_ICop=0,LB_ICop=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pCorvalt SET Diferente=-0.25,Brut=0,CastigBrut=0,Baza_CiSom=0,ScutSomA=0,ScutSomU=0,CiSom=0,MC_CiAsS=0,Baza_CiAsS=0,ScutAsSA=0,ScutAsSU=0,CiAsS=0,Baza_CiCAS=0,ZBcCASFB=0,BC_CiCASFB=0,CiCAS=0,CuFGarS=0,CuCAsM=0,CuDeduceri=0,CheltProf=0,CheltProfEf=0,VenitNet=0,CfDedC=0,NrPrsIntr=0,DedPersMax=0,DedPersBz=0,DedPersBzEf=0,DedSupli=0,DedSupliEf=0,VenitBC=0,ScutImpA=0,ImpozitLC=0,Impozit=0,AltePlati=0,Disponibil=0,DeRetinut=0,Retineri=0,RegulImpo=0,DifRestPl=0,RestPlata=0,Oper='admin',Sters=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pCorvalt SET AlteDrept=0,AjutDeces=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO

-- EXPORT pExtensii --
INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,101)
GO
UPDATE pExtensii SET CoSF=0,Sch=0,Ech=0,TrProf='l''ora',TrProfDin=NULL,Grad='II',GradDin='2020-02-03',Cod_Acti=NULL,Cod_LocF=0,Cod_FCon=0,Cod_SSec=0,CentCost='',Deleg=0,AsocCont=0,SalBaza_L118=0,SalBaza_S=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pExtensii SET pr_SalBz0=100,SalBz0=4500,pr_SalBz1=0,SalBz1=0,pr_SalBz2=0,SalBz2=0,pr_SalBz3=0,SalBz3=0,pr_SalBz4=0,SalBz4=0,pr_SalBz5=0,SalBz5=0,pr_SalBz6=0,SalBz6=0,pr_SalBz7=0,SalBz7=0,pr_SalBz8=0,SalBz8=0,pr_SalBz9=0,SalBz9=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pExtensii SET NeAc_Sp0=0,Ore_Sp0=0,Pr_Sp0=0,Sum_Sp0=0,SFL_Sp0=0,SFZ_Sp0=0,Lei_Sp0=0,NeAc_Sp1=0,Ore_Sp1=0,Pr_Sp1=0,Sum_Sp1=0,SFL_Sp1=0,SFZ_Sp1=0,Lei_Sp1=0,NeAc_Sp2=0,Ore_Sp2=0,Pr_Sp2=0,Sum_Sp2=0,SFL_Sp2=0,SFZ_Sp2=0,Lei_Sp2=0,NeAc_Sp3=0,Ore_Sp3=0,Pr_Sp3=0,Sum_Sp3=0,SFL_Sp3=0,SFZ_Sp3=0,Lei_Sp3=0,NeAc_Sp4=0,Ore_Sp4=0,Pr_Sp4=0,Sum_Sp4=0,SFL_Sp4=0,SFZ_Sp4=0,Lei_Sp4=0,NeAc_Sp5=0,Ore_Sp5=0,Pr_Sp5=0,Sum_Sp5=0,SFL_Sp5=0,SFZ_Sp5=0,Lei_Sp5=0,NeAc_Sp6=0,Ore_Sp6=0,Pr_Sp6=0,Sum_Sp6=0,SFL_Sp6=0,SFZ_Sp6=0,Lei_Sp6=0,NeAc_Sp7=0,Ore_Sp7=0,Pr_Sp7=0,Sum_Sp7=0,SFL_Sp7=0,SFZ_Sp7=0,Lei_Sp7=0,NeAc_Sp8=0,Ore_Sp8=0,Pr_Sp8=0,Sum_Sp8=0,SFL_Sp8=0,SFZ_Sp8=0,Lei_Sp8=0,NeAc_Sp9=0,Ore_Sp9=0,Pr_Sp9=0,Sum_Sp9=0,SFL_Sp9=0,SFZ_Sp9=0,Lei_Sp9=0,NeAc_Sp10=0,Ore_Sp10=0,Pr_Sp10=0,Sum_Sp10=0,SFL_Sp10=0,SFZ_Sp10=0,Lei_Sp10=0,NeAc_Sp11=0,Ore_Sp11=0,Pr_Sp11=0,Sum_Sp11=0,SFL_Sp11=0,SFZ_Sp11=0,Lei_Sp11=0,NeAc_Sp12=0,Ore_Sp12=0,Pr_Sp12=0,Sum_Sp12=0,SFL_Sp12=0,SFZ_Sp12=0,Lei_Sp12=0,NeAc_Sp13=0,Ore_Sp13=0,Pr_Sp13=0,Sum_Sp13=0,SFL_Sp13=0,SFZ_Sp13=0,Lei_Sp13=0,NeAc_Sp14=0,Ore_Sp14=0,Pr_Sp14=0,Sum_Sp14=0,SFL_Sp14=0,SFZ_Sp14=0,Lei_Sp14=0,NeAc_Sp15=0,Ore_Sp15=0,Pr_Sp15=0,Sum_Sp15=0,SFL_Sp15=0,SFZ_Sp15=0,Lei_Sp15=0,NeAc_Sp16=0,Ore_Sp16=0,Pr_Sp16=0,Sum_Sp16=0,SFL_Sp16=0,SFZ_Sp16=0,Lei_Sp16=0,NeAc_Sp17=0,Ore_Sp17=0,Pr_Sp17=0,Sum_Sp17=0,SFL_Sp17=0,SFZ_Sp17=0,Lei_Sp17=0,NeAc_Sp18=0,Ore_Sp18=0,Pr_Sp18=0,Sum_Sp18=0,SFL_Sp18=0,SFZ_Sp18=0,Lei_Sp18=0,NeAc_Sp19=0,Ore_Sp19=0,Pr_Sp19=0,Sum_Sp19=0,SFL_Sp19=0,SFZ_Sp19=0,Lei_Sp19=0,NeAc_Sp20=0,Ore_Sp20=0,Pr_Sp20=0,Sum_Sp20=0,SFL_Sp20=0,SFZ_Sp20=0,Lei_Sp20=0,NeAc_Sp21=0,Ore_Sp21=0,Pr_Sp21=0,Sum_Sp21=0,SFL_Sp21=0,SFZ_Sp21=0,Lei_Sp21=0,NeAc_Sp22=0,Ore_Sp22=0,Pr_Sp22=0,Sum_Sp22=0,SFL_Sp22=0,SFZ_Sp22=0,Lei_Sp22=0,NeAc_Sp23=0,Ore_Sp23=0,Pr_Sp23=0,Sum_Sp23=0,SFL_Sp23=0,SFZ_Sp23=0,Lei_Sp23=0,NeAc_Sp24=0,Ore_Sp24=0,Pr_Sp24=0,Sum_Sp24=0,SFL_Sp24=0,SFZ_Sp24=0,Lei_Sp24=0,NeAc_Sp25=0,Ore_Sp25=0,Pr_Sp25=0,Sum_Sp25=0,SFL_Sp25=0,SFZ_Sp25=0,Lei_Sp25=0,NeAc_Sp26=0,Ore_Sp26=0,Pr_Sp26=0,Sum_Sp26=0,SFL_Sp26=0,SFZ_Sp26=0,Lei_Sp26=0,NeAc_Sp27=0,Ore_Sp27=0,Pr_Sp27=0,Sum_Sp27=0,SFL_Sp27=0,SFZ_Sp27=0,Lei_Sp27=0,NeAc_Sp28=0,Ore_Sp28=0,Pr_Sp28=0,Sum_Sp28=0,SFL_Sp28=0,SFZ_Sp28=0,Lei_Sp28=0,NeAc_Sp29=0,Ore_Sp29=0,Pr_Sp29=0,Sum_Sp29=0,SFL_Sp29=0,SFZ_Sp29=0,Lei_Sp29=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pExtensii SET SalFunc=0,AcceptSalFunc=0,SalVal=0,CursSal=0,OreZLib=0,LeiZLib=0,OreCuOra=0,LeiOra=0,LeiCuOra=0,OreNoapA=0,OreNoapR=0,OreNoapte=0,LeiNoapte=12.5,OreSup0=0,OreSup1=0,OreSup2=0,LeiSupli=0,OreAcord=0,LeiAcord=0,RealAco=0,OreRegie=0,LeiRegie=0,RealReg=0,CuReal=0,RealBN=0,ProcReal=0,Realiz=0,LeiReal=0,OreEchiv='',OreGarda=0,OreGarda2=0,LeiGarda=0,ZEvFam=0,LZEvFam=0,LeiEvFam=0,ZOblig=0,LZOblig=0,LeiOblig=0,OreIntre=0,PrIntre=0,LeiIntre=0,ZDeleg=0,LZDeleg=0,LeiDeleg=0,Zile75=0,LZ75=0,Lei_75=0,ZileTM=0,LZTM=0,LeiTM=0,ODeleg=0,LODeleg=0,ZConc=0,ModKConc=0,BzConc=0,MedZCo1=0,MedZCo2=0,LeiConc=0,ZCompConc=0,LeiCompConc=0,orereduse=0,bzorereduse=0,leiorereduse=0,oregreva=0,Zile75Plus=0,LZ75Plus=0,Lei_75Plus=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pExtensii SET ProcAdaos=0,Adaos=0,ProcDimin=0,Dimin=0,ProcPenal=0,Penal=0,PremBrut1=0,PremBrut2=0,PremNet=0,DifPrem=0,BzPremProc=0,PrPremProc=0,PremProc=0,Stimulente=0,ComExam=0,AlteFond=0,AlteImpo=0,SumeScutImp=0,LDCMFS=0,ZDCMFS=0,LDCMCAS=0,ZDCMCAS=0,DifCiSom=0,DifCiAsS=0,DifCiCAS=0,DifImp=0,CotSind=0,CotAsPr=0,AlteDed=0,AlteDedEf=0,PremVac=0,VBCPremVac=0,ImpPremVac=0,PremVacAva=0,PremVacAvaPC=0,PremCon=0,PremConNet=0,PremConNetPC=0,PremAn=0,VBCPremAn=0,ImpPremAn=0,PremAnAva=0,PremAnAvaPC=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pExtensii SET Benef=0,VBCBenef=0,ImpBenef=0,PrAva=0,AvaPlan=0,Avans=0,AvansPC=0,PremAva1=0,PremAva1PC=0,PremAva2=0,PremAva2PC=0,StimAva=0,StimAvaPC=0,AlteAvans=0,AlteAvansPC=0,RestPlCard=0,AvaCon=0,AvaConPC=0,PremSpec=0,PremSpecNI=0,Neimpo=0,OpDaSal='admin',OpPont='',OpAltSum='',OpAvaPr='',OpConc='' WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
UPDATE pExtensii SET AjutNastereFP=0,AjutDecesFP=0,CheltuieliProf=0,Stimulent=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,102)
GO
UPDATE pExtensii SET CoSF=0,Sch=0,Ech=0,TrProf='',TrProfDin=NULL,Grad='',GradDin=NULL,Cod_Acti=0,Cod_LocF=0,Cod_FCon=0,Cod_SSec=0,CentCost='',Deleg=0,AsocCont=0,SalBaza_L118=0,SalBaza_S=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pExtensii SET pr_SalBz0=0,SalBz0=0,pr_SalBz1=0,SalBz1=0,pr_SalBz2=0,SalBz2=0,pr_SalBz3=0,SalBz3=0,pr_SalBz4=0,SalBz4=0,pr_SalBz5=0,SalBz5=0,pr_SalBz6=0,SalBz6=0,pr_SalBz7=0,SalBz7=0,pr_SalBz8=0,SalBz8=0,pr_SalBz9=0,SalBz9=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pExtensii SET NeAc_Sp0=0,Ore_Sp0=0,Pr_Sp0=0,Sum_Sp0=0,SFL_Sp0=0,SFZ_Sp0=0,Lei_Sp0=0,NeAc_Sp1=0,Ore_Sp1=0,Pr_Sp1=0,Sum_Sp1=0,SFL_Sp1=0,SFZ_Sp1=0,Lei_Sp1=0,NeAc_Sp2=0,Ore_Sp2=0,Pr_Sp2=0,Sum_Sp2=0,SFL_Sp2=0,SFZ_Sp2=0,Lei_Sp2=0,NeAc_Sp3=0,Ore_Sp3=0,Pr_Sp3=0,Sum_Sp3=0,SFL_Sp3=0,SFZ_Sp3=0,Lei_Sp3=0,NeAc_Sp4=0,Ore_Sp4=0,Pr_Sp4=0,Sum_Sp4=0,SFL_Sp4=0,SFZ_Sp4=0,Lei_Sp4=0,NeAc_Sp5=0,Ore_Sp5=0,Pr_Sp5=0,Sum_Sp5=0,SFL_Sp5=0,SFZ_Sp5=0,Lei_Sp5=0,NeAc_Sp6=0,Ore_Sp6=0,Pr_Sp6=0,Sum_Sp6=0,SFL_Sp6=0,SFZ_Sp6=0,Lei_Sp6=0,NeAc_Sp7=0,Ore_Sp7=0,Pr_Sp7=0,Sum_Sp7=0,SFL_Sp7=0,SFZ_Sp7=0,Lei_Sp7=0,NeAc_Sp8=0,Ore_Sp8=0,Pr_Sp8=0,Sum_Sp8=0,SFL_Sp8=0,SFZ_Sp8=0,Lei_Sp8=0,NeAc_Sp9=0,Ore_Sp9=0,Pr_Sp9=0,Sum_Sp9=0,SFL_Sp9=0,SFZ_Sp9=0,Lei_Sp9=0,NeAc_Sp10=0,Ore_Sp10=0,Pr_Sp10=0,Sum_Sp10=0,SFL_Sp10=0,SFZ_Sp10=0,Lei_Sp10=0,NeAc_Sp11=0,Ore_Sp11=0,Pr_Sp11=0,Sum_Sp11=0,SFL_Sp11=0,SFZ_Sp11=0,Lei_Sp11=0,NeAc_Sp12=0,Ore_Sp12=0,Pr_Sp12=0,Sum_Sp12=0,SFL_Sp12=0,SFZ_Sp12=0,Lei_Sp12=0,NeAc_Sp13=0,Ore_Sp13=0,Pr_Sp13=0,Sum_Sp13=0,SFL_Sp13=0,SFZ_Sp13=0,Lei_Sp13=0,NeAc_Sp14=0,Ore_Sp14=0,Pr_Sp14=0,Sum_Sp14=0,SFL_Sp14=0,SFZ_Sp14=0,Lei_Sp14=0,NeAc_Sp15=0,Ore_Sp15=0,Pr_Sp15=0,Sum_Sp15=0,SFL_Sp15=0,SFZ_Sp15=0,Lei_Sp15=0,NeAc_Sp16=0,Ore_Sp16=0,Pr_Sp16=0,Sum_Sp16=0,SFL_Sp16=0,SFZ_Sp16=0,Lei_Sp16=0,NeAc_Sp17=0,Ore_Sp17=0,Pr_Sp17=0,Sum_Sp17=0,SFL_Sp17=0,SFZ_Sp17=0,Lei_Sp17=0,NeAc_Sp18=0,Ore_Sp18=0,Pr_Sp18=0,Sum_Sp18=0,SFL_Sp18=0,SFZ_Sp18=0,Lei_Sp18=0,NeAc_Sp19=0,Ore_Sp19=0,Pr_Sp19=0,Sum_Sp19=0,SFL_Sp19=0,SFZ_Sp19=0,Lei_Sp19=0,NeAc_Sp20=0,Ore_Sp20=0,Pr_Sp20=0,Sum_Sp20=0,SFL_Sp20=0,SFZ_Sp20=0,Lei_Sp20=0,NeAc_Sp21=0,Ore_Sp21=0,Pr_Sp21=0,Sum_Sp21=0,SFL_Sp21=0,SFZ_Sp21=0,Lei_Sp21=0,NeAc_Sp22=0,Ore_Sp22=0,Pr_Sp22=0,Sum_Sp22=0,SFL_Sp22=0,SFZ_Sp22=0,Lei_Sp22=0,NeAc_Sp23=0,Ore_Sp23=0,Pr_Sp23=0,Sum_Sp23=0,SFL_Sp23=0,SFZ_Sp23=0,Lei_Sp23=0,NeAc_Sp24=0,Ore_Sp24=0,Pr_Sp24=0,Sum_Sp24=0,SFL_Sp24=0,SFZ_Sp24=0,Lei_Sp24=0,NeAc_Sp25=0,Ore_Sp25=0,Pr_Sp25=0,Sum_Sp25=0,SFL_Sp25=0,SFZ_Sp25=0,Lei_Sp25=0,NeAc_Sp26=0,Ore_Sp26=0,Pr_Sp26=0,Sum_Sp26=0,SFL_Sp26=0,SFZ_Sp26=0,Lei_Sp26=0,NeAc_Sp27=0,Ore_Sp27=0,Pr_Sp27=0,Sum_Sp27=0,SFL_Sp27=0,SFZ_Sp27=0,Lei_Sp27=0,NeAc_Sp28=0,Ore_Sp28=0,Pr_Sp28=0,Sum_Sp28=0,SFL_Sp28=0,SFZ_Sp28=0,Lei_Sp28=0,NeAc_Sp29=0,Ore_Sp29=0,Pr_Sp29=0,Sum_Sp29=0,SFL_Sp29=0,SFZ_Sp29=0,Lei_Sp29=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pExtensii SET SalFunc=0,AcceptSalFunc=0,SalVal=0,CursSal=0,OreZLib=0,LeiZLib=0,OreCuOra=0,LeiOra=0,LeiCuOra=0,OreNoapA=0,OreNoapR=0,OreNoapte=0,LeiNoapte=0,OreSup0=0,OreSup1=0,OreSup2=0,LeiSupli=0,OreAcord=0,LeiAcord=0,RealAco=0,OreRegie=0,LeiRegie=0,RealReg=0,CuReal=0,RealBN=0,ProcReal=0,Realiz=0,LeiReal=0,OreEchiv='',OreGarda=0,OreGarda2=0,LeiGarda=0,ZEvFam=0,LZEvFam=0,LeiEvFam=0,ZOblig=0,LZOblig=0,LeiOblig=0,OreIntre=0,PrIntre=0,LeiIntre=0,ZDeleg=0,LZDeleg=0,LeiDeleg=0,Zile75=0,LZ75=0,Lei_75=0,ZileTM=0,LZTM=0,LeiTM=0,ODeleg=0,LODeleg=0,ZConc=0,ModKConc=0,BzConc=0,MedZCo1=0,MedZCo2=0,LeiConc=0,ZCompConc=0,LeiCompConc=0,orereduse=0,bzorereduse=0,leiorereduse=0,oregreva=0,Zile75Plus=0,LZ75Plus=0,Lei_75Plus=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pExtensii SET ProcAdaos=0,Adaos=0,ProcDimin=0,Dimin=0,ProcPenal=0,Penal=0,PremBrut1=0,PremBrut2=0,PremNet=0,DifPrem=0,BzPremProc=0,PrPremProc=0,PremProc=0,Stimulente=0,ComExam=0,AlteFond=0,AlteImpo=0,SumeScutImp=0,LDCMFS=0,ZDCMFS=0,LDCMCAS=0,ZDCMCAS=0,DifCiSom=0,DifCiAsS=0,DifCiCAS=0,DifImp=0,CotSind=0,CotAsPr=0,AlteDed=0,AlteDedEf=0,PremVac=0,VBCPremVac=0,ImpPremVac=0,PremVacAva=0,PremVacAvaPC=0,PremCon=0,PremConNet=0,PremConNetPC=0,PremAn=0,VBCPremAn=0,ImpPremAn=0,PremAnAva=0,PremAnAvaPC=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pExtensii SET Benef=0,VBCBenef=0,ImpBenef=0,PrAva=0,AvaPlan=0,Avans=0,AvansPC=0,PremAva1=0,PremAva1PC=0,PremAva2=0,PremAva2PC=0,StimAva=0,StimAvaPC=0,AlteAvans=0,AlteAvansPC=0,RestPlCard=0,AvaCon=0,AvaConPC=0,PremSpec=0,PremSpecNI=0,Neimpo=0,OpDaSal='',OpPont='',OpAltSum='',OpAvaPr='',OpConc='' WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO
UPDATE pExtensii SET AjutNastereFP=0,AjutDecesFP=0,CheltuieliProf=0,Stimulent=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO

-- EXPORT pConcStat --
INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,101)
GO
UPDATE pConcStat SET CoPl='0110',CoEf='',zB_LucLun='',zB_CalLun='',Oper='admin',BCc1=4400,BTc1=0,BCc2=0,BTc2=0,BCc3=0,BTc3=0,SbSP1=0,ZL1=0,SbSP2=0,ZL2=0,SbSP3=0,ZL3=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,102)
GO
UPDATE pConcStat SET CoPl='',CoEf='',zB_LucLun='',zB_CalLun='',Oper='',BCc1=0,BTc1=0,BCc2=0,BTc2=0,BCc3=0,BTc3=0,SbSP1=0,ZL1=0,SbSP2=0,ZL2=0,SbSP3=0,ZL3=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO

-- EXPORT pBazeCAS --
INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,101)
GO
UPDATE pBazeCAS SET Z_CAS01=0,Z_Con01=0,Bz_CAS01=0,Z_PSan01=0,Bz_PSan01=0,Z_CAS02=0,Z_Con02=0,Bz_CAS02=0,Z_PSan02=0,Bz_PSan02=0,Z_CAS03=0,Z_Con03=0,Bz_CAS03=0,Z_PSan03=0,Bz_PSan03=0,Z_CAS04=0,Z_Con04=0,Bz_CAS04=0,Z_PSan04=0,Bz_PSan04=0,Z_CAS05=0,Z_Con05=0,Bz_CAS05=0,Z_PSan05=0,Bz_PSan05=0,Z_CAS06=0,Z_Con06=0,Bz_CAS06=0,Z_PSan06=0,Bz_PSan06=0,Z_CAS07=0,Z_Con07=0,Bz_CAS07=0,Z_PSan07=0,Bz_PSan07=0,Z_CAS08=0,Z_Con08=0,Bz_CAS08=0,Z_PSan08=0,Bz_PSan08=0,Z_CAS09=0,Z_Con09=0,Bz_CAS09=0,Z_PSan09=0,Bz_PSan09=0,Z_CAS10=21,Z_Con10=0,Bz_CAS10=4500,Z_PSan10=0,Bz_PSan10=0,Z_CAS11=0,Z_Con11=0,Bz_CAS11=0,Z_PSan11=0,Bz_PSan11=0,Z_CAS12=0,Z_Con12=0,Bz_CAS12=0,Z_PSan12=0,Bz_PSan12=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=101
GO
INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,102)
GO
UPDATE pBazeCAS SET Z_CAS01=0,Z_Con01=0,Bz_CAS01=0,Z_PSan01=0,Bz_PSan01=0,Z_CAS02=0,Z_Con02=0,Bz_CAS02=0,Z_PSan02=0,Bz_PSan02=0,Z_CAS03=0,Z_Con03=0,Bz_CAS03=0,Z_PSan03=0,Bz_PSan03=0,Z_CAS04=0,Z_Con04=0,Bz_CAS04=0,Z_PSan04=0,Bz_PSan04=0,Z_CAS05=0,Z_Con05=0,Bz_CAS05=0,Z_PSan05=0,Bz_PSan05=0,Z_CAS06=0,Z_Con06=0,Bz_CAS06=0,Z_PSan06=0,Bz_PSan06=0,Z_CAS07=0,Z_Con07=0,Bz_CAS07=0,Z_PSan07=0,Bz_PSan07=0,Z_CAS08=0,Z_Con08=0,Bz_CAS08=0,Z_PSan08=0,Bz_PSan08=0,Z_CAS09=0,Z_Con09=0,Bz_CAS09=0,Z_PSan09=0,Bz_PSan09=0,Z_CAS10=0,Z_Con10=0,Bz_CAS10=0,Z_PSan10=0,Bz_PSan10=0,Z_CAS11=0,Z_Con11=0,Bz_CAS11=0,Z_PSan11=0,Bz_PSan11=0,Z_CAS12=0,Z_Con12=0,Bz_CAS12=0,Z_PSan12=0,Bz_PSan12=0 WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=102
GO

-- EXPORT pDatorii --
INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Tip_Dato,Cod_Bene,Tot_Dato,Tot_Plat,Rata_Plan,Mod_Calc,Proc_Dato,Rata_Plat,Doc_Dato,Data_Doc,Nr_Carnet,Oper,Sters) VALUES (1,2023,11,101,3,2,1,2,500.5,0,50,0,0,50,'Sentinta 7/2023','2023-10-15','C-9','admin',0)
GO
INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Tip_Dato,Cod_Bene,Tot_Dato,Tot_Plat,Rata_Plan,Mod_Calc,Proc_Dato,Rata_Plat,Doc_Dato,Data_Doc,Nr_Carnet,Oper,Sters) VALUES (1,2023,11,101,3,1,1,5,1000,200,100,0,0,100,'CP 12','','','admin',0)
GO

-- EXPORT pFoiBoala --
INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Se_CCM,Nr_CCM,Aviz,Urg_MC,CC_CFP,SLuniFB,zClcFB,D_InFB,DataAcordCM,D_SfFB,LocPrescriere,ZBU,ZBU50,ZBUMaj,ZBA,ZBAMaj,ProcMaj,Corel,BazaZil,PrClcFB,AccBzZClc,BzZClc,LBU,LBA,ZBLNp,ZBCal,LuniCalcul,InContin,IntroMan,Cod_Urg, Cod_Contag, Cod_Diag,Se_CCMi,Nr_CCMi,Sters,Oper) VALUES (1,2023,11,102,1,'01','CCMAG','1234567',0,0,0,0,3,'2023-11-06','2023-11-06','2023-11-10',1,3,0,0,2,0,0,0,150.5,75,0,0,338.63,225.75,0,5,6,0,0,'','','123','','',0,'admin')
GO
