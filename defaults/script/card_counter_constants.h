// The passcodes that many scripts name, and the kinds of counters. Part of constant.h.
#pragma once

#include <cstdint>

using Passcode = std::int32_t;

// Cards that carry two names
constexpr Passcode CARD_MARINE_DOLPHIN = 78734254;
constexpr Passcode CARD_TWINKLE_MOSS = 13857930;

constexpr Passcode CARD_ADVANCED_DARK = 12644061;
constexpr Passcode CARD_ALBAZ = 68468459;
constexpr Passcode CARD_ANCIENT_FAIRY_DRAGON = 25862681;
constexpr Passcode CARD_ANCIENT_GEAR_GOLEM = 83104731;
constexpr Passcode CARD_ARGYRO_SYSTEM = 21887075;
constexpr Passcode CARD_ASSAULT_MODE = 80280737;
constexpr Passcode CARD_ATLANTIS_CITY_OF_THE_SEA_DRAGON = 38391684;
constexpr Passcode CARD_BLACK_ROSE_DRAGON = 73580471;
constexpr Passcode CARD_BLACK_WINGED_DRAGON = 9012916;
constexpr Passcode CARD_BLUEEYES_SPIRIT = 59822133;
constexpr Passcode CARD_BLUEEYES_W_DRAGON = 89631139;
constexpr Passcode CARD_BOX_OF_FRIENDS = 81587028;
constexpr Passcode CARD_BUSTER_BLADER = 78193831;
constexpr Passcode CARD_CALL_OF_THE_HAUNTED = 97077563;
constexpr Passcode CARD_CARD_ADVANCE = 52112003;
constexpr Passcode CARD_CHIMERA_FUSION = 63136489;
constexpr Passcode CARD_CHIMERA_MYTHICAL_BEAST = 4796100;
constexpr Passcode CARD_CLEAR_WORLD = 33900648;
// Doubles as the code of a marker effect: the Extra Deck locks, such as aux::addTempLizardCheck,
// put it on the monsters that they forbid, so setter and reader must use this same number.
constexpr Passcode CARD_CLOCK_LIZARD = 51476410;
constexpr Passcode CARD_CRIMSON_DRAGON = 63436931;
constexpr Passcode CARD_CRYSTAL_GOD_TISTINA = 86999951;
constexpr Passcode CARD_CRYSTAL_TREE = 47408488;
constexpr Passcode CARD_CYBER_DRAGON = 70095154;
constexpr Passcode CARD_DARK_FUSION = 94820406;
constexpr Passcode CARD_DARK_MAGICIAN = 46986414;
constexpr Passcode CARD_DARK_MAGICIAN_GIRL = 38033121;
constexpr Passcode CARD_DARK_SANCTUARY = 16625614;
constexpr Passcode CARD_DARK_TIME_WIZARD = 40235813;
constexpr Passcode CARD_DESTINY_BOARD = 94212438;
constexpr Passcode CARD_DREAMING_NEMLERIA = 70155677;
constexpr Passcode CARD_DREAM_MIRROR_JOY = 74665651;
// Seven digits, because a leading zero has to be left out: C++ would read 01050355 as octal, which
// is 282861.
constexpr Passcode CARD_DREAM_MIRROR_TERROR = 1050355;
constexpr Passcode CARD_EHERO_BLAZEMAN = 63060238;
// Nine digits: the largest value ahead of the block of own values, and far below the 32-bit limit
// of 2147483647.
constexpr Passcode CARD_ENDLESS_DARKNESS = 101404049;
constexpr Passcode CARD_EVIL_EYE_SELENE = 44133040;
constexpr Passcode CARD_EXCHANGE_SPIRIT = 17484499;
constexpr Passcode CARD_FAIRY_TALE_PROLOGUE = 43236494;
constexpr Passcode CARD_FLAME_SWORDSMAN = 45231177;
constexpr Passcode CARD_FOSSIL_FUSION = 59419719;
constexpr Passcode CARD_GAIA_CHAMPION = 66889139;
constexpr Passcode CARD_KING_SARCOPHAGUS = 16528181;
constexpr Passcode CARD_MEMENTOAL_TECUHTLICA = 23288411;
constexpr Passcode CARD_OBELISK = 10000000;
constexpr Passcode CARD_POLYMERIZATION = 24094653;
constexpr Passcode CARD_PRINCE_OF_FAIRIES = 10000120;
constexpr Passcode CARD_RA = 10000010;
// Aside from naming the card, it supplies the prompt (its string 1) that
// aux::IceBarrierDiscardCost shows while the player picks cards.
constexpr Passcode CARD_REVEALER_ICEBARRIER = 18319762;
constexpr Passcode CARD_SALAMANGREAT_SANCTUARY = 1295111;
constexpr Passcode CARD_SEVENTH_BARIANS = 39513225;
constexpr Passcode CARD_SLIFER = 10000020;
// kBanishFromFieldInstead in cards_specific_functions.h holds this same number, 69832741, as a
// literal of its own, so a change to one has to be made to the other.
constexpr Passcode CARD_SPIRIT_ELIMINATION = 69832741;
constexpr Passcode CARD_SUMMON_GATE = 29724053;
constexpr Passcode CARD_VIJAM = 15610297;
constexpr Passcode CARD_ZARC = 13331639;

// Own values
constexpr Passcode CARD_GALAXYEYES_P_DRAGON = 900000100;
// The values of this block rise in steps of 100 or more, from 900000100 to 900006400. That keeps
// them above the passcodes listed before them and below the tokens, which go on from 910000100. A
// new entry needs a number not yet taken in either block, or two cards would count as one.
constexpr Passcode CARD_GOLDEN_LORD = 900000200;
constexpr Passcode CARD_HARPIE_LADY = 900000300;
constexpr Passcode CARD_HARPIE_LADY_SISTERS = 900000400;
constexpr Passcode CARD_INFERNOBLE_CHARLES = 900000500;
constexpr Passcode CARD_INVOCATION = 900000600;
constexpr Passcode CARD_JACK_KNIGHT = 900000700;
constexpr Passcode CARD_JINZO = 900000800;
constexpr Passcode CARD_JUNK_SYNCHRON = 900000900;
constexpr Passcode CARD_JUNK_WARRIOR = 900001000;
constexpr Passcode CARD_KAZEJIN = 900001100;
constexpr Passcode CARD_KING_KNIGHT = 900001200;
constexpr Passcode CARD_KURIBOH = 900001400;
constexpr Passcode CARD_LABRYNTH_LABYRINTH = 900001500;
constexpr Passcode CARD_LIGHT_AND_DARKNESS_RITUAL = 900001600;
// Arcana::TossCoin asks whether the player is affected by an effect with this code; if so, the
// player picks the side and no coin is tossed.
constexpr Passcode CARD_LIGHT_BARRIER = 900001700;
constexpr Passcode CARD_MAGICAL_MIDBREAKER = 900001800;
constexpr Passcode CARD_MAX_METALMORPH = 900001900;
constexpr Passcode CARD_MEDIUS_THE_PURE = 900002000;
constexpr Passcode CARD_MILLENNIUM_CROSS = 900002200;
constexpr Passcode CARD_MONSTER_REBORN = 900002300;
constexpr Passcode CARD_MYSTICAL_SPACE_TYPHOON = 900002400;
constexpr Passcode CARD_MYUTANT_ARSENAL = 900002500;
constexpr Passcode CARD_MYUTANT_BEAST = 900002600;
constexpr Passcode CARD_MYUTANT_MIST = 900002700;
constexpr Passcode CARD_NECROVALLEY = 900002800;
constexpr Passcode CARD_NEOS = 900002900;
constexpr Passcode CARD_OBSIDIM_ASHENED_CITY = 900003100;
constexpr Passcode CARD_ORCUSTRATED_BABEL = 900003200;
constexpr Passcode CARD_PSYFRAME_DRIVER = 900003400;
constexpr Passcode CARD_PSYFRAME_LAMBDA = 900003500;
constexpr Passcode CARD_QUEEN_KNIGHT = 900003600;
constexpr Passcode CARD_REDEYES_B_DRAGON = 900003800;
constexpr Passcode CARD_RED_DRAGON_ARCHFIEND = 900003900;
constexpr Passcode CARD_REGULUS_THE_PRINCE_OF_ENDYMION = 900004000;
// Also the flag under which the Arcana functions keep a card's coin result. Registering, reading
// and changing it all go through this one code, so a card holding the flag for another purpose
// would be misread.
constexpr Passcode CARD_REVERSAL_OF_FATE = 900004200;
constexpr Passcode CARD_RIKKA_KONKON = 900004300;
constexpr Passcode CARD_R_ACE_HYDRANT = 900004400;
constexpr Passcode CARD_SANCTUARY_SKY = 900004600;
constexpr Passcode CARD_SANGA_OF_THE_THUNDER = 900004700;
constexpr Passcode CARD_SHINING_SARCOPHAGUS = 900004800;
constexpr Passcode CARD_SKULL_SERVANT = 900004900;
constexpr Passcode CARD_STARDUST_DRAGON = 900005200;
constexpr Passcode CARD_STROMBERG = 900005300;
constexpr Passcode CARD_SUIJIN = 900005400;
constexpr Passcode CARD_SUMMONED_SKULL = 900005500;
constexpr Passcode CARD_SUPER_POLYMERIZATION = 900005700;
constexpr Passcode CARD_SUSHIP_SHARI = 900005800;
constexpr Passcode CARD_UMI = 900005900;
constexpr Passcode CARD_URSARCTIC_BIG_DIPPER = 900006000;
constexpr Passcode CARD_VALIANTS_KOENIGWISSEN = 900006100;
constexpr Passcode CARD_VISAS_STARFROST = 900006300;
constexpr Passcode CARD_YUBEL = 900006400;

// The entries are not in numeric order (900004700, 900001100, 900005400), so search them one by
// one. Keep the bound of 3 in step with the list: an extra entry fails to compile, but a missing
// one is silently filled with 0.
constexpr Passcode CARDS_SANGA_KAZEJIN_SUIJIN[3] = {CARD_SANGA_OF_THE_THUNDER, CARD_KAZEJIN,
                                                    CARD_SUIJIN};

// Tokens
constexpr Passcode TOKEN_HIPPO = 18027139;

// Tokens with own values
constexpr Passcode TOKEN_ADVENTURER = 910000100;
constexpr Passcode TOKEN_BOMB = 910000200;
constexpr Passcode TOKEN_DUAL_AVATAR_SPIRIT = 910000300;
constexpr Passcode TOKEN_FIREBALL = 910000400;
constexpr Passcode TOKEN_IGNISTER = 910000600;
constexpr Passcode TOKEN_MECHA_PHANTOM_BEAST = 910000700;
constexpr Passcode TOKEN_MECHA_PHANTOM_BEAST_DRACOSSACK = 910000800;
constexpr Passcode TOKEN_MECHA_PHANTOM_BEAST_HARRLIARD = 910000900;
constexpr Passcode TOKEN_OJAMA = 910001000;
constexpr Passcode TOKEN_OJAMA_DUO = 910001100;
constexpr Passcode TOKEN_REPTILIANNE = 910001200;
constexpr Passcode TOKEN_SHINOBIRD = 910001300;
constexpr Passcode TOKEN_SLIME = 910001400;
constexpr Passcode TOKEN_SWORDSOUL = 910001500;

// A kind with bit 0x1000 can be placed on any card; the others need EnableCounterPermit. Cards
// write kinds of their own as literals, up to 0x2ff and from 0x1000 to 0x12ff.
enum CounterKind : std::int32_t {
  // Lies inside the range 0x1000 to 0x12ff that cards use for literals, so no card may take 0x1009
  // for a kind of its own, or its counters would mix with these.
  COUNTER_VENOM = 0x1009,

  // Own values
  COUNTER_SPELL = 0x301,
  // The kinds from 0x301 to 0x306 start just past 0x2ff, the end of the lower literal range, so
  // they cannot meet a card's own kind. Bit 0x1000 is clear in them, so a card needs a permit to
  // hold them.
  COUNTER_BUSHIDO = 0x302,
  COUNTER_EC = 0x303,
  COUNTER_KAIJU = 0x305,
  COUNTER_RESONANCE = 0x306,
  // From here on bit 0x1000 is set, so no permit is needed, and the values start past 0x12ff, the
  // end of the upper literal range.
  COUNTER_A = 0x1301,
  COUNTER_FOG = 0x1302,
  COUNTER_PREDATOR = 0x1303,
  COUNTER_FEATHER = 0x1304,  // the card that holds them has no script to give it a permit

  // Not a kind: joined to one when placing counters that last only while the card is not negated.
  COUNTER_NEED_ENABLE = 0x8000,
};
// The unary plus turns each operand into a plain integer; without it, a | b would call this same
// operator again without end. Example: COUNTER_SPELL | COUNTER_NEED_ENABLE is 0x301 | 0x8000 =
// 0x8301. No kind listed above uses bit 0x8000, so the kind can still be told from the mark.
constexpr CounterKind operator|(CounterKind a, CounterKind b) { return CounterKind(+a | +b); }
