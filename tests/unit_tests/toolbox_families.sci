// The toolbox's functions by family, as the tests expect them: the type
// letter of each input ("d" real, "i" integer, "S" text), the number of
// outputs, and for each member the names that its dimension messages give
// inputs 2 to N (no message ever names input 1).
function families = toolbox_families()
    families = list();

    members = [
        "kvrCP1PT", "t"
        "kvrCP2PT", "t"
        "kvrCP3PT", "t"
        "kvrCP5PT", "t"
        "kvrCPMSPT", "t"
        "kvrCPPT", "t"
        "kvrCV1PT", "t"
        "kvrCV2PT", "t"
        "kvrCV3PT", "t"
        "kvrCV5PT", "t"
        "kvrCVMSPT", "t"
        "kvrCVPT", "t"
        "kvrD1PT", "t"
        "kvrD2PT", "t"
        "kvrD3PT", "t"
        "kvrD5PT", "t"
        "kvrDPT", "t"
        "kvrDCPT", "t"
        "kvrDDDHPPT", "t"
        "kvrDDDPHPT", "t"
        "kvrDYNVISMSPT", "t"
        "kvrDYNVISPT", "t"
        "kvrH1PT", "t"
        "kvrH2PT", "t"
        "kvrH3PT", "t"
        "kvrH5PT", "t"
        "kvrHMSPT", "t"
        "kvrHPT", "t"
        "kvrJOULETHOMPSON1PT", "t"
        "kvrJOULETHOMPSON2PT", "t"
        "kvrJOULETHOMPSON3PT", "t"
        "kvrJOULETHOMPSON5PT", "t"
        "kvrJOULETHOMPSONMSPT", "t"
        "kvrJOULETHOMPSONPT", "t"
        "kvrKINVISMSPT", "t"
        "kvrKINVISPT", "t"
        "kvrKMSPT", "t"
        "kvrKPT", "t"
        "kvrPKWPT", "t"
        "kvrPRANDTLEMSPT", "t"
        "kvrPRANDTLEPT", "t"
        "kvrR3PT", "t"
        "kvrS1PT", "t"
        "kvrS2PT", "t"
        "kvrS3PT", "t"
        "kvrS5PT", "t"
        "kvrSMSPT", "t"
        "kvrSPT", "t"
        "kvrTHERMCONDMSPT", "t"
        "kvrTHERMCONDPT", "t"
        "kvrU1PT", "t"
        "kvrU2PT", "t"
        "kvrU3PT", "t"
        "kvrU5PT", "t"
        "kvrUMSPT", "t"
        "kvrUPT", "t"
        "kvrV1PT", "t"
        "kvrV2PT", "t"
        "kvrV3PT", "t"
        "kvrV5PT", "t"
        "kvrVMSPT", "t"
        "kvrVPT", "t"
        "kvrW1PT", "t"
        "kvrW2PT", "t"
        "kvrW3PT", "t"
        "kvrW5PT", "t"
        "kvrWMSPT", "t"
        "kvrWPT", "t"
        "kvrCP3RT", "t"
        "kvrCV3RT", "t"
        "kvrDCRT", "t"
        "kvrDYNVISRT", "t"
        "kvrH3RT", "t"
        "kvrJOULETHOMPSON3RT", "t"
        "kvrP3RT", "t"
        "kvrPKWRT", "t"
        "kvrS3RT", "t"
        "kvrTHERMCONDRT", "t"
        "kvrU3RT", "t"
        "kvrW3RT", "t"
        "kvrCPPH", "h"
        "kvrCVPH", "h"
        "kvrDDDHPPH", "h"
        "kvrDDDPHPH", "h"
        "kvrDYNVISPH", "h"
        "kvrJOULETHOMPSONPH", "h"
        "kvrKINVISPH", "h"
        "kvrKPH", "h"
        "kvrPRANDTLEPH", "h"
        "kvrSPH", "h"
        "kvrT1PH", "h"
        "kvrT2APH", "h"
        "kvrT2BPH", "h"
        "kvrT2CPH", "h"
        "kvrT2PH", "h"
        "kvrT3PH", "h"
        "kvrT5PH", "h"
        "kvrTHERMCONDPH", "h"
        "kvrTPH", "h"
        "kvrUPH", "h"
        "kvrV3PH", "h"
        "kvrVPH", "h"
        "kvrWPH", "h"
        "kvrXPH", "h"
        "kvrT3RH", "h"
        "kvrCPPS", "s"
        "kvrCVPS", "s"
        "kvrDYNVISPS", "s"
        "kvrHPS", "s"
        "kvrJOULETHOMPSONPS", "s"
        "kvrKINVISPS", "s"
        "kvrKPS", "s"
        "kvrPRANDTLEPS", "s"
        "kvrT1PS", "s"
        "kvrT2APS", "s"
        "kvrT2BPS", "s"
        "kvrT2CPS", "s"
        "kvrT2PS", "s"
        "kvrT3PS", "s"
        "kvrT5PS", "s"
        "kvrTHERMCONDPS", "s"
        "kvrTPS", "s"
        "kvrUPS", "s"
        "kvrV3PS", "s"
        "kvrVPS", "s"
        "kvrWPS", "s"
        "kvrXPS", "s"
        "kvrCPHS", "s"
        "kvrCVHS", "s"
        "kvrDYNVISHS", "s"
        "kvrJOULETHOMPSONHS", "s"
        "kvrKHS", "s"
        "kvrKINVISHS", "s"
        "kvrP1HS", "s"
        "kvrP2HS", "s"
        "kvrP3HS", "s"
        "kvrP5HS", "s"
        "kvrPB23HS", "s"
        "kvrPHS", "s"
        "kvrPRANDTLEHS", "s"
        "kvrT1HS", "s"
        "kvrT2HS", "s"
        "kvrT3HS", "s"
        "kvrT5HS", "s"
        "kvrTB23HS", "s"
        "kvrTHERMCONDHS", "s"
        "kvrTHS", "s"
        "kvrTSHS", "s"
        "kvrUHS", "s"
        "kvrV3HS", "s"
        "kvrVHS", "s"
        "kvrWHS", "s"
        "kvrXHS", "s"
        "kvrCPSTX", "x"
        "kvrCVSTX", "x"
        "kvrDSTX", "x"
        "kvrDYNVISSTX", "x"
        "kvrHSTX", "x"
        "kvrJOULETHOMPSONSTX", "x"
        "kvrKINVISSTX", "x"
        "kvrKSTX", "x"
        "kvrPRANDTLESTX", "x"
        "kvrSSTX", "x"
        "kvrTHERMCONDSTX", "x"
        "kvrUSTX", "x"
        "kvrVSTX", "x"
        "kvrWSTX", "x"
        "kvrXSTCP", "Cp"
        "kvrXSTCV", "Cv"
        "kvrXSTD", "r"
        "kvrXSTDYNVIS", "dv"
        "kvrXSTH", "h"
        "kvrXSTJOULETHOMPSON", "jt"
        "kvrXSTK", "k"
        "kvrXSTKINVIS", "kv"
        "kvrXSTPRANDTLE", "pr"
        "kvrXSTS", "s"
        "kvrXSTTHERMCOND", "tc"
        "kvrXSTU", "u"
        "kvrXSTV", "v"
        "kvrXSTW", "w"
    ];
    families($+1) = struct("family", "two-input property", "inputs", "dd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrCPSST"
        "kvrCPSWT"
        "kvrCVSST"
        "kvrCVSWT"
        "kvrCVDPSST"
        "kvrCVDPSWT"
        "kvrDSST"
        "kvrDSWT"
        "kvrDDDHPSST"
        "kvrDDDHPSWT"
        "kvrDDDPHSST"
        "kvrDDDPHSWT"
        "kvrDYNVISSST"
        "kvrDYNVISSWT"
        "kvrHSST"
        "kvrHSWT"
        "kvrJOULETHOMPSONSST"
        "kvrJOULETHOMPSONSWT"
        "kvrKSST"
        "kvrKSWT"
        "kvrKINVISSST"
        "kvrKINVISSWT"
        "kvrPRANDTLESST"
        "kvrPRANDTLESWT"
        "kvrROUGHRSST"
        "kvrROUGHRSWT"
        "kvrSSST"
        "kvrSSWT"
        "kvrTHERMCONDSST"
        "kvrTHERMCONDSWT"
        "kvrUSST"
        "kvrUSWT"
        "kvrVSST"
        "kvrVSWT"
        "kvrWSST"
        "kvrWSWT"
        "kvrDPDTST"
        "kvrH2B2CP"
        "kvrHB13S"
        "kvrP23T"
        "kvrP2B2CH"
        "kvrPMELTIT"
        "kvrPST"
        "kvrPSUBT"
        "kvrROUGHHSSS"
        "kvrROUGHHSWS"
        "kvrRST"
        "kvrSURFTENT"
        "kvrT23P"
        "kvrTSP"
    ];
    families($+1) = struct("family", "one-input property", "inputs", "d", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrCPPTX", "t", "x"
        "kvrCVPTX", "t", "x"
        "kvrDPTX", "t", "x"
        "kvrDDDHPPTX", "t", "x"
        "kvrDDDPHPTX", "t", "x"
        "kvrDYNVISPTX", "t", "x"
        "kvrHPTX", "t", "x"
        "kvrJOULETHOMPSONPTX", "t", "x"
        "kvrKPTX", "t", "x"
        "kvrKINVISPTX", "t", "x"
        "kvrPRANDTLEPTX", "t", "x"
        "kvrSPTX", "t", "x"
        "kvrTHERMCONDPTX", "t", "x"
        "kvrUPTX", "t", "x"
        "kvrVPTX", "t", "x"
        "kvrWPTX", "t", "x"
        "kvrR3PTR0", "t", "r0"
        "kvrRIPTL", "t", "wavelength"
        "kvrRIRTL", "t", "wavelength"
    ];
    families($+1) = struct("family", "three-input property", "inputs", "ddd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrCPEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrCVEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrDYNVISEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrHEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrJOULETHOMPSONEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrKEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrKINVISEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrPRANDTLEEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrSEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrTEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrTHERMCONDEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrUEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrVEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrWEXPANSIONPTPEFF", "t0", "p1", "eff"
        "kvrXEXPANSIONPTPEFF", "t0", "p1", "eff"
    ];
    families($+1) = struct("family", "expansion process, four inputs", "inputs", "dddd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrCPEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrCVEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrDYNVISEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrHEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrJOULETHOMPSONEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrKEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrKINVISEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrPRANDTLEEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrSEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrTEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrTHERMCONDEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrUEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrVEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrWEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
        "kvrXEXPANSIONPTXPEFF", "t0", "x0", "p1", "eff"
    ];
    families($+1) = struct("family", "expansion process, five inputs", "inputs", "ddddd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrPHASESTATEPT", "t"
        "kvrWATERSTATEAREA", "t"
        "kvrWATERSTATEAREA2", "t"
        "kvrWATERSTATEAREAHS", "s"
        "kvrWATERSTATEAREAPH", "h"
        "kvrWATERSTATEAREAPS", "s"
    ];
    families($+1) = struct("family", "state area", "inputs", "dd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrPT1HS", "s"
        "kvrPT1RH", "h"
        "kvrPT2HS", "s"
        "kvrPT2RH", "h"
        "kvrPT3HS", "s"
        "kvrPT5HS", "s"
        "kvrPT5RH", "h"
        "kvrPTHS", "s"
        "kvrRT3HS", "s"
        "kvrTXSHS", "s"
    ];
    families($+1) = struct("family", "two-output inverse", "inputs", "dd", "outputs", 3, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrVUSHCVWDERPT1PT", "t"
        "kvrVUSHCVWDERPT2PT", "t"
        "kvrVUSHCVWDERPT3PT", "t"
        "kvrVUSHCVWDERPT3RT", "t"
        "kvrVUSHCVWDERPT5PT", "t"
        "kvrVUSHCVWDERPTMSPT", "t"
        "kvrVUSHCVWDERPTPT", "t"
    ];
    families($+1) = struct("family", "property set, two inputs", "inputs", "dd", "outputs", 15, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrVUSHCVWDERPTSST"
        "kvrVUSHCVWDERPTSWT"
    ];
    families($+1) = struct("family", "property set, one input", "inputs", "d", "outputs", 15, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgNEWID"
        "kvrgGASESCOUNT"
        "kvrgDELETEGASES"
    ];
    families($+1) = struct("family", "gas registry, no input", "inputs", "", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgNEWIDGS"
        "kvrgNEWIDNAME"
        "kvrgIDNAME"
    ];
    families($+1) = struct("family", "gas registry, texts", "inputs", "S", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgADDGASM", "id_source", "mass"
        "kvrgADDGASV", "id_source", "volume"
    ];
    families($+1) = struct("family", "gas registry, adding", "inputs", "iid", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgDELETEGASID"
    ];
    families($+1) = struct("family", "gas registry, deleting", "inputs", "i", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgCPIDT", "t"
        "kvrgCVIDT", "t"
        "kvrgHIDT", "t"
        "kvrgSIDT", "t"
        "kvrgUIDT", "t"
        "kvrgVIDT", "t"
        "kvrgTIDH", "h"
        "kvrgTIDS", "s"
    ];
    families($+1) = struct("family", "gas by identifier, one real", "inputs", "id", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgPIDTS", "t", "s"
        "kvrgSIDPT", "p", "t"
        "kvrgTIDPS", "p", "s"
        "kvrgVIDPT", "p", "t"
    ];
    families($+1) = struct("family", "gas by identifier, two reals", "inputs", "idd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgGCID"
        "kvrgMMID"
    ];
    families($+1) = struct("family", "gas by identifier, identifier alone", "inputs", "i", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgMFIDID", "id_looked_for"
        "kvrgVFIDID", "id_looked_for"
    ];
    families($+1) = struct("family", "gas by identifier, two identifiers", "inputs", "ii", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgCPGST", "t"
        "kvrgCVGST", "t"
        "kvrgHGST", "t"
        "kvrgSGST", "t"
        "kvrgUGST", "t"
        "kvrgVGST", "t"
        "kvrgTGSH", "h"
        "kvrgTGSS", "s"
    ];
    families($+1) = struct("family", "gas by text, one real", "inputs", "Sd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgPGSTS", "t", "s"
        "kvrgSGSPT", "p", "t"
        "kvrgTGSPS", "p", "s"
        "kvrgVGSPT", "p", "t"
    ];
    families($+1) = struct("family", "gas by text, two reals", "inputs", "Sdd", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgGCGS"
        "kvrgMMGS"
    ];
    families($+1) = struct("family", "gas by text, text alone", "inputs", "S", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrgMFGSGS", "gas_spec_looked_for"
        "kvrgVFGSGS", "gas_spec_looked_for"
    ];
    families($+1) = struct("family", "gas by text, two texts", "inputs", "SS", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrGETABSOLUTEGASCONSTANT"
        "kvrGETDELTAPRESSURE"
        "kvrGETDELTATS"
        "kvrGETINITSTEAMDENSITY"
        "kvrGETINITWATERDENSITY"
        "kvrGETTOLERANCE"
        "kvrGETKVRVERSION"
        "kvrGETCHECKRANGEMODE"
        "kvrGETLASTERROR"
        "kvrGETMAXITERATION"
        "kvrGETTOLERANCEMODE"
        "kvrgGETCALCDISSMODE"
    ];
    families($+1) = struct("family", "settings, getters", "inputs", "", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrSETDELTAPRESSURE"
        "kvrSETDELTATS"
        "kvrSETINITSTEAMDENSITY"
        "kvrSETINITWATERDENSITY"
        "kvrSETTOLERANCE"
    ];
    families($+1) = struct("family", "settings, real setters", "inputs", "d", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));

    members = [
        "kvrSETCHECKRANGEMODE"
        "kvrSETLASTERROR"
        "kvrSETMAXITERATION"
        "kvrSETTOLERANCEMODE"
        "kvrgSETCALCDISSMODE"
    ];
    families($+1) = struct("family", "settings, integer setters", "inputs", "i", "outputs", 1, ..
                           "names", members(:, 1), "dimension_names", members(:, 2:$));
endfunction
