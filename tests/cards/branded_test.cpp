/*
 * Plays short duels around cards tied to CARD_ALBAZ, Dogmatika, Despia and Branded, and pins when
 * they may be used, what they may choose, how often a turn they work and what they declare. A test
 * lays cards on a Board, starts a Play by activating, summoning, attacking or running an inline
 * effect, scripts the players' answers in order, and calls Resolve before it reads places, stats
 * and life points. Meanwhile changes the board between activation and resolution, which separates
 * a check made early from one made late. Boards are local to a test, block or loop pass, so
 * nothing carries over between them.
 */
#include "fusion_board.h"
#include "summon_kinds.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kAlbazCopy = 25451383;
constexpr Passcode kBrandedSearch = 29948294;
constexpr Passcode kDespiaFusion = 24915933;
constexpr Passcode kDogmatikaCall = 29354228;
constexpr Passcode kExtraWatcher = 30394645;
constexpr Passcode kTwoModeTrap = 30271097;
constexpr Passcode kDogmatikaMaterial = 95515789;
constexpr Passcode kDogmatikaHerald = 13694209;
constexpr Passcode kDogmatikaRevival = 16693934;
constexpr Passcode kDogmatikaSearch = 1984618;
constexpr Passcode kDogmatikaBanisher = 22073844;
constexpr Passcode kDespiaTriple = 18666161;
constexpr Passcode kShuffleBack = 10065487;
constexpr Passcode kSplitRevival = 1041278;
constexpr Passcode kSummonBoost = 14220547;
constexpr Passcode kCounter = 17751597;
constexpr Passcode kFusionGuard = 18973184;
constexpr Passcode kNegateAll = 19271881;

// Serves as payment for kAlbazCopy and as the card kCounter recovers. Its Spell type matters: a
// monster with the same set code is refused as payment in one of the tests below.
const Plain kBrandedSpell = {.type = TYPE_SPELL, .setcodes = {SET_BRANDED}};

constexpr Passcode kAlbaz = CARD_ALBAZ;  // 1500 ATK

// ---- The card that bears the name CARD_ALBAZ

TEST(Branded, TheNamesakeBearsTheNameOnlyOnTheFieldAndInTheGraveyard) {
  // Other tests lean on this rule. kDogmatikaCall takes kAlbazCopy from the Graveyard, where it
  // bears the name, and refuses it from the hand, where it does not.
  Board board;
  Card in_hand = board.Place(me, LOCATION_HAND, kAlbazCopy);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kAlbazCopy);
  Card on_field = board.Place(me, LOCATION_MZONE, kAlbazCopy);
  EXPECT_FALSE(in_hand.IsCode(CARD_ALBAZ));
  EXPECT_TRUE(in_grave.IsCode(CARD_ALBAZ));
  EXPECT_TRUE(on_field.IsCode(CARD_ALBAZ));
}

TEST(Branded, TheNamesakeSummonsItselfOrGoesToTheDeckByWhereItsPaymentCameFrom) {
  struct Case {
    Location self, paid;
    Location self_after;
    int drawn;
  };
  // The place of the payment decides the outcome: paid from the hand, the card summons itself;
  // paid from the Deck, it goes to the bottom of the Deck. The draw depends on the card's own
  // place as well, since it comes in the row where the card was in the hand and not in the one
  // where it was in the Graveyard.
  for (const Case c : {Case{LOCATION_GRAVE, LOCATION_HAND, LOCATION_MZONE, 0},
                       Case{LOCATION_HAND, LOCATION_HAND, LOCATION_MZONE, 0},
                       Case{LOCATION_HAND, LOCATION_DECK, LOCATION_DECK, 1},
                       Case{LOCATION_GRAVE, LOCATION_DECK, LOCATION_DECK, 0}}) {
    Board board;
    board.Fill(opponent, LOCATION_MZONE, 5);  // only my own zones count
    Card self = board.Place(me, c.self, kAlbazCopy);
    Card paid = board.Place(me, c.paid, kBrandedSpell);
    // Counted before the activation, so cards that leave the hand have to be taken off again. With
    // both in the hand that is 2 - 2 + 0 = 0; with the card in the hand and the payment in the
    // Deck it is 1 - 1 + 1 = 1.
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.Activate(self).Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(self.IsLocation(c.self_after)) << c.self << " " << c.paid;
    if (c.self_after == LOCATION_DECK) {
      EXPECT_EQ(self.GetSequence(), 0) << "the bottom of the Deck";
    }
    int spent = (c.self == LOCATION_HAND ? 1 : 0) + (c.paid == LOCATION_HAND ? 1 : 0);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - spent + c.drawn);
    // A fresh payment keeps the second copy usable in every other respect, so the refusal below
    // can be put down to the count for the turn.
    board.Place(me, LOCATION_HAND, kBrandedSpell);
    Card second = board.Place(me, LOCATION_GRAVE, kAlbazCopy);
    EXPECT_FALSE(board.CanActivate(second)) << "once per turn";
    // The first EndTurn leads into the opponent's turn and the second back into mine, where the
    // count has started anew.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanActivate(second));
  }
}

TEST(Branded, TheNamesakePaysOnlyWithTheNameOrABrandedSpellOrTrap) {
  struct Case {
    Plain paid;
    bool offered;
  };
  // The two refused rows each miss one half of the rule: the first is a Spell of another set, the
  // second has the right set but is a monster. The copy lies in the Graveyard in each row, so the
  // payment in the hand is the one thing that varies.
  for (const Case& c : {Case{{.code = kAlbaz}, true}, Case{kBrandedSpell, true},
                        Case{{.type = TYPE_SPELL, .setcodes = {SET_DOGMATIKA}}, false},
                        Case{{.type = TYPE_EFFECT, .setcodes = {SET_BRANDED}}, false}}) {
    Board board;
    board.Place(me, LOCATION_HAND, c.paid);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_GRAVE, kAlbazCopy)), c.offered);
  }
  Board board;
  board.Place(me, LOCATION_DECK, kAlbazCopy);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kAlbazCopy)))
      << "a second copy in the Deck does not bear the name";
}

TEST(Branded, TheNamesakeInSummonModeStaysWithoutAFreeZone) {
  Board board;
  Card self = board.Place(me, LOCATION_GRAVE, kAlbazCopy);
  board.Place(me, LOCATION_HAND, kBrandedSpell);
  // Four monsters leave one zone free, which makes the activation legal. The fifth arrives while
  // the link waits and takes that zone. The card then stays in the Graveyard instead of falling
  // back on the Deck, because its payment came from the hand and so chose the summon.
  Group filler = board.Fill(me, LOCATION_MZONE, 4);
  board.Activate(self).Meanwhile([&] { board.Place(me, LOCATION_MZONE); }).Resolve();
  EXPECT_TRUE(self.IsLocation(LOCATION_GRAVE));
}

// ---- The Quick-Play Spell that feeds a Fusion Monster to the Graveyard

Plain Fusion(Race race, int level, int attack, int defense = 1000) {
  // The feeder wants 2500 in either ATK or DEF. The default DEF of 1000 stays below that, so a
  // caller who passes ATK alone tests ATK alone.
  return {.type = TYPE_FUSION | TYPE_EFFECT,
          .race = race,
          .level = level,
          .attack = attack,
          .defense = defense};
}

TEST(Branded, TheFeederSendsAFusionThenDiscardsTheRevealedMonsterToSearch) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBrandedSearch);
  // Types are bits that can be joined. This monster is both Dragon and Fiend while the Fusion
  // Monster is just a Fiend, so sharing one type must be enough.
  Card revealed = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON | RACE_FIEND});
  // Qualifies by its DEF: 2000 ATK falls short of the 2500 that the feeder asks for, and 2500 DEF
  // meets it.
  Card fusion = board.Place(me, LOCATION_EXTRA, Fusion(RACE_FIEND, 8, 2000, 2500));
  Card albaz = board.Place(me, LOCATION_DECK, kAlbaz);
  board.Activate(spell).Yes().Resolve();
  EXPECT_TRUE(board.WasShown(revealed, opponent));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(revealed.IsLocation(LOCATION_GRAVE) && revealed.IsReason(REASON_DISCARD));
  EXPECT_TRUE(albaz.IsLocation(LOCATION_HAND));
}

TEST(Branded, TheFeederDeclinedKeepsTheRevealedMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBrandedSearch);
  Card revealed = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_EXTRA, Fusion(RACE_DRAGON, 8, 2500));
  Card listing = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  // Makes this a card the search could fetch, as a monster that lists the name and does not bear
  // it. Without a possible prize, the answer No would prove nothing about the card left in the
  // Deck.
  listing.GetMetatable().listed_names = {CARD_ALBAZ};
  board.Activate(spell).No().Resolve();
  EXPECT_TRUE(revealed.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(listing.IsLocation(LOCATION_DECK));
}

TEST(Branded, TheFeederNeedsALevel8FusionWith2500AndASharedType) {
  struct Case {
    Plain fusion;
    bool offered;
  };
  // Each refused row spoils one condition of the first: the level is 7, neither stat reaches 2500,
  // no type is shared, or the monster is a Synchro and not a Fusion. In the 2400 row DEF is given
  // as well, so that both stats fall just short.
  for (const Case& c :
       {Case{Fusion(RACE_DRAGON, 8, 2500), true}, Case{Fusion(RACE_DRAGON, 7, 2500), false},
        Case{Fusion(RACE_DRAGON, 8, 2400, 2400), false}, Case{Fusion(RACE_FIEND, 8, 2500), false},
        Case{{.type = TYPE_SYNCHRO | TYPE_EFFECT, .race = RACE_DRAGON, .level = 8, .attack = 2500},
             false}}) {
    Board board;
    board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
    board.Place(me, LOCATION_EXTRA, c.fusion);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kBrandedSearch)), c.offered);
  }
}

TEST(Branded, TheFeederReturnsInTheEndPhaseOnlyAfterAFusionReachedItsOwnGraveyard) {
  for (Player grave : {me, opponent}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kBrandedSearch);
    Card fusion = board.Place(grave, LOCATION_MZONE, Fusion(RACE_DRAGON, 8, 2500));
    board.Destroy(me, fusion).Resolve();
    if (grave == me) {
      board.EndTurn().Trigger(spell).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    } else {
      board.EndTurn().Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE)) << "the flag is the opponent's";
    }
  }
}

TEST(Branded, TheFeederSharesItsCountWithItsReturn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBrandedSearch);
  // Lies in the Graveyard from the start, so it sees the Fusion Monster that the first copy sends
  // there. Its return would be due in the End Phase, and the use already made of the name is what
  // holds it back.
  Card in_grave = board.Place(me, LOCATION_GRAVE, kBrandedSearch);
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_EXTRA, Fusion(RACE_DRAGON, 8, 2500));
  board.Activate(spell).Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBrandedSearch)));
  board.EndTurn().Resolve();  // a Fusion Monster went to the Graveyard, but the count is spent
  EXPECT_TRUE(in_grave.IsLocation(LOCATION_GRAVE));
}

// ---- The Despia Fusion Monster made with the Dogmatika material

TEST(Branded, TheDespiaFusionSendsAHighLevelLightOrDarkMonsterWhenFusionSummoned) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kDespiaFusion);
  // Doubles as a candidate: it shows that the sending reaches into the Extra Deck as well as the
  // Deck. The two unnamed monsters below must stay off the offer, the first for its level of 5 and
  // the second for its FIRE attribute.
  Card copy = board.Place(me, LOCATION_EXTRA, kDespiaFusion);
  Card dark6 = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 6});
  Card light6 = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .level = 6});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .level = 5});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .level = 8});
  board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(fusion)
      .Offering({dark6, light6, copy})
      .Choose(dark6)
      .Resolve();
  EXPECT_TRUE(dark6.IsLocation(LOCATION_GRAVE));
  // light6 is still in the Deck, so there is something left to send and the spent use is what
  // keeps this trigger away. The Graveyard then holds dark6 alone, which gives the count of 1.
  board.SummonByEffect(copy, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Resolve();  // once per turn: not offered again
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 1);

  Board plain;
  Card summoned = plain.Place(me, LOCATION_GRAVE, kDespiaFusion);
  plain.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 6});
  // Returns from the Graveyard with no Fusion Summon named as its type. A DARK level 6 monster is
  // waiting in the Deck, so a trigger that fired by mistake would raise the Graveyard count from 0
  // to 1.
  plain.SummonByEffect(summoned, {.ignore_revive_limit = true}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 0) << "not Fusion Summoned: no trigger";
}

TEST(Branded, TheDespiaFusionAnswersOnlyTheOpponentsActivatedMonsterEffect) {
  struct Case {
    Player by;
    CardType kind;
    bool offered;
  };
  for (const Case& c : {Case{opponent, TYPE_MONSTER, true}, Case{opponent, TYPE_SPELL, false},
                        Case{me, TYPE_MONSTER, false}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_GRAVE, kDespiaFusion);
    Card dogmatika = board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}});
    Card revived = board.Place(me, LOCATION_GRAVE);  // to my field, by the opponent too
    // The operation is the same in all rows and brings the monster to my field. Just the
    // activating player and the kind of effect change, so the answer must depend on those and not
    // on who summons what to where.
    Play play = board.Do(
        c.by, [revived](const Call& call) { Duel::SpecialSummon(revived, call.tp, {.to = me}); },
        c.kind);
    if (c.offered) {
      play.Trigger(fusion).Resolve();
    } else {
      play.Resolve();
    }
    // When the trigger is taken, the fusion banishes itself from the Graveyard and the Dogmatika
    // monster comes from the Deck. When it is not offered, neither card moves, which is why one
    // flag serves both checks.
    EXPECT_EQ(fusion.IsLocation(LOCATION_REMOVED), c.offered);
    EXPECT_EQ(dogmatika.IsLocation(LOCATION_MZONE), c.offered);
  }
}

// A summon by a procedure has no summoning effect, so none of the opponent's fires it.
TEST(Branded, TheDespiaFusionAnswersNoSummonByAProcedure) {
  for (SummonKind kind : kAllSummonKinds) {
    // kEffect is left out because there an effect does the summoning; the test above covers that
    // case.
    if (kind == SummonKind::kEffect) continue;
    SCOPED_TRACE(NameOf(kind));
    Board board({.turn_player = opponent});
    Card fusion = board.Place(me, LOCATION_GRAVE, kDespiaFusion);
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}});
    LaidSummon summon = LaySummon(board, kind, {.type = TYPE_EFFECT}, opponent);
    summon.play.NeverOffering(fusion).Resolve();
    EXPECT_TRUE(summon.monster.IsLocation(LOCATION_MZONE));
  }
}

TEST(Branded, TheDespiaFusionFreesItsOwnZoneForTheDogmatikaMonster) {
  Board board;
  // Together with the four monsters below this fills my five zones, so room exists only once the
  // fusion itself has gone. The effect has to count zones as if the fusion had already left, or it
  // would not be offered. From the Graveyard the fusion frees nothing, and with five monsters a
  // later test expects no offer.
  Card fusion = board.Place(me, LOCATION_MZONE, kDespiaFusion, {.sequence = 0});
  board.Fill(me, LOCATION_MZONE, 4);
  Card despia = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_DESPIA}});
  Card dogmatika = board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}});
  Card revived = board.Place(opponent, LOCATION_GRAVE);
  board
      .Do(
          opponent, [revived](const Call& call) { Duel::SpecialSummon(revived, call.tp); },
          TYPE_MONSTER)
      .Trigger(fusion)
      .Choose(dogmatika)
      .Resolve();
  EXPECT_TRUE(dogmatika.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(despia.IsLocation(LOCATION_EXTRA));
}

// ---- The Trap that calls a Dogmatika monster or the namesake

TEST(Branded, TheCallSummonsFromTheHandOrTakesFromTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDogmatikaCall);
  Card in_hand = board.Place(me, LOCATION_HAND, kDogmatikaMaterial);
  // Stays in the hand after the first call, so a second call would still have a monster to summon.
  // The refusal below therefore comes from the name already used this turn.
  board.Place(me, LOCATION_HAND, kDogmatikaMaterial);
  board.Activate(trap).Option(aux::Stringid(kDogmatikaCall, 1)).Choose(in_hand).Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kDogmatikaCall)))
      << "one card of this name per turn";

  for (bool summon : {false, true}) {
    Board grave;
    Card call = grave.Place(me, LOCATION_SZONE, kDogmatikaCall);
    Card namesake = grave.Place(me, LOCATION_GRAVE, kAlbazCopy);  // CARD_ALBAZ in the Graveyard
    // Two choices in a row: the first picks the mode, here the Graveyard one, and the second
    // settles what becomes of the card at resolution, with 0 for the hand and 1 for the field.
    grave.Activate(call).Option(aux::Stringid(kDogmatikaCall, 2)).Option(summon ? 1 : 0).Resolve();
    EXPECT_TRUE(namesake.IsLocation(summon ? LOCATION_MZONE : LOCATION_HAND));
  }
}

TEST(Branded, TheCallTakesFromTheGraveyardWhatAGraveyardLockGuards) {
  Board board;
  Card call = board.Place(me, LOCATION_SZONE, kDogmatikaCall);
  Card monster = board.Place(me, LOCATION_GRAVE, kDogmatikaMaterial);
  // Laid before the activation, so that both the offer of the Graveyard mode and the move itself
  // take place under the lock.
  board.Affect(monster, EFFECT_NECRO_VALLEY);
  board.Activate(call).Option(aux::Stringid(kDogmatikaCall, 2)).Option(0).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND)) << "the call's choice is not guarded";
}

TEST(Branded, TheCallTakesNoNamesakeCopyFromTheHandNorANonMonsterFromTheGraveyard) {
  Board board;
  // Each of the two modes gets a card that nearly fits. In the hand the copy does not bear the
  // name that would admit it, and in the Graveyard lies a Dogmatika Spell where a monster is
  // wanted. With no legal mode left, the Trap cannot be activated.
  board.Place(me, LOCATION_HAND, kAlbazCopy);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DOGMATIKA}});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kDogmatikaCall)));

  Board full;
  full.Place(me, LOCATION_HAND, kDogmatikaMaterial);
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(full.Place(me, LOCATION_SZONE, kDogmatikaCall)))
      << "no zone of mine, though the opponent has some";
}

// ---- The Dogmatika monster that answers Extra Deck summons

TEST(Branded, TheWatcherSummonsItselfBesideAnExtraDeckMonsterAndThinsBothExtraDecks) {
  Board board;
  Card watcher = board.Place(me, LOCATION_HAND, kExtraWatcher);
  EXPECT_FALSE(board.CanActivate(watcher));
  // The summon type marks this monster as one that came from the Extra Deck. Its arrival turns the
  // watcher from unusable to usable, even though it stands on the opponent's side.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION}, {.summoned = SUMMON_TYPE_FUSION});
  Card mine = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card theirs = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ});
  // One script covers two effects. The activation brings the watcher out of the hand, and because
  // it came from there its own trigger follows and sends a monster from each Extra Deck.
  board.Activate(watcher).Trigger(watcher).Resolve();
  EXPECT_TRUE(watcher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));

  // Both Extra Decks are filled again before this copy is summoned from the hand, so its trigger
  // lacks nothing but a use for the turn. The earlier watcher has spent that for the name.
  Card copy = board.Place(me, LOCATION_HAND, kExtraWatcher);
  Card kept = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(copy).Resolve();  // its trigger is once per turn
  EXPECT_TRUE(kept.IsLocation(LOCATION_EXTRA));
}

TEST(Branded, TheWatcherThinsOnlyWhenSummonedFromTheHandAndBothExtraDecksHoldACard) {
  Board board;
  Card watcher = board.Place(me, LOCATION_GRAVE, kExtraWatcher);
  Card mine = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(watcher).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_EXTRA)) << "from the Graveyard: no trigger";

  // Names the player whose Extra Deck stays empty; the lone card goes to the other one. Since each
  // player is to send a monster, one full Extra Deck is not enough, whichever side it is on.
  for (Player empty : {me, opponent}) {
    Board one_sided;
    Card in_hand = one_sided.Place(me, LOCATION_HAND, kExtraWatcher);
    Card lone = one_sided.Place(empty.Opponent(), LOCATION_EXTRA, {.type = TYPE_FUSION});
    one_sided.SummonByEffect(in_hand).Resolve();
    EXPECT_TRUE(lone.IsLocation(LOCATION_EXTRA)) << "one Extra Deck is empty";
  }
}

TEST(Branded, TheWatcherInTheGraveyardRecoversAnotherDogmatikaCard) {
  Board board;
  Card watcher = board.Place(me, LOCATION_MZONE, kExtraWatcher);
  Card copy = board.Place(me, LOCATION_MZONE, kExtraWatcher);
  Card other = board.Place(me, LOCATION_GRAVE, kDogmatikaCall);
  // A second legal card, so the script has to name its choice. It also remains in the Graveyard
  // when the other watcher is destroyed, which leaves the spent use as the reason that no second
  // recovery is offered.
  board.Place(me, LOCATION_GRAVE, kDogmatikaSearch);
  board.Destroy(opponent, watcher).Trigger(watcher).Choose(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(other, opponent));
  board.Destroy(opponent, copy).Resolve();  // once per turn: not offered again
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);

  Board lone;
  Card only = lone.Place(me, LOCATION_MZONE, kExtraWatcher);
  // This is the one card in the Graveyard that could be recovered, and it shares the watcher's
  // name. If the name were not excluded, the trigger would find it and the hand would not stay at
  // 0.
  lone.Place(me, LOCATION_GRAVE, kExtraWatcher);
  lone.Destroy(opponent, only).Resolve();  // a card of its name is no target
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// ---- The two-mode Trap

TEST(Branded, TheTwoModeTrapPaysWithAnExtraDeckMonsterToDestroy) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTwoModeTrap);
  Card paid = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  paid.GetMetatable().listed_names = {CARD_ALBAZ};
  // Cannot be the payment, since it lists no name. The face-down monster below is likewise no
  // target, so one payment and one target are left and the script need not choose between cards.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});  // lists nothing
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE)) << "the only face-up card but this one";
  // A new payment and a new target are supplied so that a second copy of the Trap would have all
  // it needs. The refusal then rests on the name having been used this turn.
  Card spare = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  spare.GetMetatable().listed_names = {CARD_ALBAZ};
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTwoModeTrap)))
      << "one card of this name per turn";
}

TEST(Branded, TheTwoModeTrapRevivesFromEitherGraveyardWhileAnEcclesiaMonsterIsThere) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTwoModeTrap);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(trap)) << "no Ecclesia monster";
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_ECCLESIA}});
  EXPECT_FALSE(board.CanActivate(trap)) << "an Ecclesia monster, not a Spell";
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_ECCLESIA}});
  // The Ecclesia monster just placed lies in my Graveyard and could be revived too, so the target
  // is named. theirs comes from the opponent's Graveyard and yet ends under my control.
  board.Activate(trap).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));

  Board full;
  Card kept = full.Place(me, LOCATION_SZONE, kTwoModeTrap);
  full.Place(opponent, LOCATION_GRAVE);
  full.Place(me, LOCATION_GRAVE, {.setcodes = {SET_ECCLESIA}});
  // Five monsters fill my side. A revival lands on my field even when it takes the opponent's
  // card, so their free zones must not make the Trap usable.
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(kept)) << "no zone of mine, though the opponent has some";
}

// ---- The Dogmatika monster that comes when an Extra Deck monster goes to the Graveyard

TEST(Branded, TheHeraldComesWhenAnyExtraDeckMonsterGoesToAGraveyard) {
  struct Case {
    Plain sent;
    bool offered;
  };
  // Both monsters are destroyed in the same way and go to the opponent's Graveyard. The Link
  // Monster counts by its kind, although it was merely placed on the field, and the ordinary
  // Effect Monster does not.
  for (const Case& c : {Case{{.type = TYPE_LINK | TYPE_EFFECT, .level = 1}, true},
                        Case{{.type = TYPE_EFFECT}, false}}) {
    Board board;
    Card herald = board.Place(me, LOCATION_HAND, kDogmatikaHerald);
    Card sent = board.Place(opponent, LOCATION_MZONE, c.sent);
    Play play = board.Destroy(opponent, sent);
    if (c.offered) {
      play.Trigger(herald).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_EQ(herald.IsLocation(LOCATION_MZONE), c.offered);
  }
  Board twice;
  Card first = twice.Place(me, LOCATION_HAND, kDogmatikaHerald);
  // Stays in the hand while the second Fusion Monster is destroyed. Its condition is met by then,
  // so it is the use spent by the first herald that keeps it there.
  Card second = twice.Place(me, LOCATION_HAND, kDogmatikaHerald);
  Card a = twice.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  Card b = twice.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  twice.Destroy(opponent, a).Trigger(first).Resolve();
  twice.Destroy(opponent, b).Resolve();  // once per turn: not offered again
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(Branded, TheHeraldFromTheHandRecoversAnotherDogmatikaCardUnseen) {
  Board board;
  Card herald = board.Place(me, LOCATION_HAND, kDogmatikaHerald);
  // A card of the herald's own name is no legal target. That leaves the Dogmatika search Spell as
  // the sole one, and the script needs no choice.
  board.Place(me, LOCATION_GRAVE, kDogmatikaHerald);
  Card other = board.Place(me, LOCATION_GRAVE, kDogmatikaSearch);
  Card later = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(herald, later).Trigger(herald).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND)) << "the only target: not a card of its name";
  EXPECT_FALSE(board.WasShown(other, opponent));

  Board from_grave;
  // Starts from the Graveyard with a Dogmatika card beside it that could be recovered. Only the
  // place it was summoned from differs from the case above, and this must be enough to silence the
  // trigger.
  Card revived = from_grave.Place(me, LOCATION_GRAVE, kDogmatikaHerald);
  Card left = from_grave.Place(me, LOCATION_GRAVE, kDogmatikaSearch);
  from_grave.SummonByEffect(revived).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE)) << "not summoned from the hand";
}

TEST(Branded, TheHeraldStrengthensDogmatikaMonstersWhenTheOpponentAttacks) {
  Board board({.turn_player = opponent});
  Card herald = board.Place(me, LOCATION_MZONE, kDogmatikaHerald);
  Card other = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DOGMATIKA}});
  Card plain = board.Place(me, LOCATION_MZONE);
  // With 500 ATK it loses to the plain monster's 1000, so all three of my monsters survive the
  // battle and can be measured.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, plain).Trigger(herald).Resolve();
  // The boost is 500 for Dogmatika monsters: the herald goes from 1500 to 2000 and the other one
  // from 1000 to 1500. The plain monster was the one attacked and still keeps its 1000, so being
  // attacked does not earn it a share.
  EXPECT_EQ(herald.GetAttack(), 2000);
  EXPECT_EQ(other.GetAttack(), 1500);
  EXPECT_EQ(plain.GetAttack(), 1000);

  Board mine;
  Card own = mine.Place(me, LOCATION_MZONE, kDogmatikaHerald);
  Card wall = mine.Place(opponent, LOCATION_MZONE, {.attack = 0});
  mine.Attack(own, wall).Resolve();  // my own attack: not offered
  EXPECT_EQ(own.GetAttack(), 1500);
}

// ---- The Quick-Play Spell that revives against Extra Deck or Dogmatika fodder

TEST(Branded, TheRevivalSendsFodderAtLeastAsStrongThenLocksTheExtraDeckTillNextTurnsEnd) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDogmatikaRevival);
  Card target = board.Place(me, LOCATION_REMOVED, {.attack = 2000});
  board.Place(me, LOCATION_DECK, {.attack = 3000});  // not Dogmatika
  // Equal strength is enough: the target has 2000 ATK and so has this one. The 1900 monster below
  // is too weak, and the 3000 one above lies in the Deck without being Dogmatika, so this is the
  // one legal fodder.
  Card fodder = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1900});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE) && target.IsControler(me));

  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  // The lock is followed over three turn ends. The first leads into the opponent's turn and the
  // second into my next one, and both are still locked. It is lifted by the third, when my next
  // turn is over.
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra)) << "until the end of my next turn";
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra));
}

TEST(Branded, TheRevivalReadsTheTargetsAttackAtResolution) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDogmatikaRevival);
  Card target = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Duel::SendtoGrave(target, REASON_RULE);
  Card fodder = board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}, .attack = 2000});
  // At activation the fodder matches the target, 2000 against 2000. The 100 added while the link
  // waits lifts the target to 2100, and the same fodder no longer suffices. A value remembered
  // from activation would wrongly let the revival go through.
  board.Activate(spell)
      .Meanwhile([&] { board.Affect(target, EFFECT_UPDATE_ATTACK, 100); })
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION})))
      << "the lock comes even when nothing moved";
}

// ---- The Spell that trades an Extra Deck monster for a search

TEST(Branded, TheSearchFetchesTheNamesakeOrADogmatikaMonsterNoStrongerThanTheSentOne) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDogmatikaSearch);
  Card sent = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1800});
  // Fails by 100 against the sent monster's 1800, and the Spell below fails for not being a
  // monster. rival equals 1800 and is allowed, which leaves it and the Albaz in the Graveyard as
  // the two prizes.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}, .attack = 1900});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DOGMATIKA}});
  Card rival = board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}, .attack = 1800});
  Card albaz = board.Place(me, LOCATION_GRAVE, kAlbaz);
  board.Activate(spell).Choose(albaz).Resolve();  // the player picks the prize
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(albaz.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(rival.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(albaz, opponent));
  // With 3000 ATK it could pay for another search, and rival is still in the Deck as a prize. So
  // the second copy is refused for its name alone. The same card then shows the lock, which here
  // ends with the current turn.
  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 3000});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  Card second = board.Place(me, LOCATION_HAND, kDogmatikaSearch);
  EXPECT_FALSE(board.CanActivate(second)) << "one card of this name per turn";
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra)) << "for this turn only";
}

TEST(Branded, TheSearchNeedsAPrizeWithinTheSentMonstersAttack) {
  Board board;
  // CARD_ALBAZ has 1500 ATK, 100 more than this monster, so the bearer of the name is held to the
  // limit like any other prize. With no prize in reach, the Spell may not even be activated.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1400});
  board.Place(me, LOCATION_DECK, kAlbaz);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDogmatikaSearch)));
}

// ---- The Dogmatika monster that banishes four Extra Deck monsters to come out

Group FourLinks(Board& board, Player owner) {
  // Lays just as many monsters as the banisher must banish, so tests need not choose among them.
  // They are Link Monsters in a Graveyard, which belong to the Extra Deck by their kind. The owner
  // is a parameter because the banisher can pay out of the opponent's Graveyard too.
  Group links;
  for (int i = 0; i < 4; ++i) {
    links.AddCard(
        board.Place(owner, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1}));
  }
  return links;
}

TEST(Branded, TheBanisherSummonsItselfByBanishingFourExtraDeckMonsters) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kDogmatikaBanisher);
  Group links = FourLinks(board, opponent);
  board.Activate(banisher).Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE) && banisher.IsControler(me));
  EXPECT_EQ(links.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 4);
  // A monster that may first arrive only by its own procedure can be revived later if that arrival
  // was completed. Sending it to the Graveyard and asking again makes this hidden state visible.
  Duel::SendtoGrave(banisher, REASON_RULE);
  EXPECT_TRUE(banisher.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}))
      << "its summon was completed";

  Board three;
  Card lone = three.Place(me, LOCATION_HAND, kDogmatikaBanisher);
  Group few = FourLinks(three, me);
  // A Link Monster returned to the hand goes to the Extra Deck instead, so three remain in the
  // Graveyard and the cost of four cannot be met.
  Duel::SendtoHand(few.GetFirst(), REASON_RULE);
  EXPECT_FALSE(three.CanActivate(lone));
  // This copy was put straight into the Graveyard and never properly summoned. Unlike the one
  // above it must not be revivable, which shows that the completed summon made the difference.
  Card grave = three.Place(me, LOCATION_GRAVE, kDogmatikaBanisher);
  EXPECT_FALSE(grave.IsCanBeSpecialSummoned(Effect(), me));
}

TEST(Branded, TheBanisherThatLeftTheHandSummonsAndBanishesNothing) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kDogmatikaBanisher);
  Group links = FourLinks(board, opponent);
  board.Activate(banisher)
      .Meanwhile([&] {
        // The round trip ends in the place where it began, so checking the banisher's location at
        // resolution would not notice it. The effect has to tell that this is no longer the card
        // that activated.
        Duel::SendtoDeck(banisher, SEQ_DECKTOP, REASON_EFFECT);
        Duel::SendtoHand(banisher, REASON_EFFECT);  // back in the hand, but a new card
      })
      .Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_HAND));
  EXPECT_EQ(links.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 4);
}

// A target banished and sent back while the link waits is a new card: the others are banished and
// it stays. With every target gone so, the Banisher still arrives, its summon not completed.
TEST(Branded, TheBanisherBanishesOnlyTheTargetsThatStayTheSame) {
  for (int moved : {1, 4}) {
    SCOPED_TRACE(moved);
    Board board;
    Card banisher = board.Place(me, LOCATION_HAND, kDogmatikaBanisher);
    Group links = FourLinks(board, opponent);
    board.Activate(banisher)
        .Meanwhile([&] {
          // Each moved target ends in the Graveyard again, where a check of location alone would
          // accept it. With moved at 1, one card stays there and three are banished; with 4, all
          // four stay and none is banished.
          for (int i = 0; i < moved; ++i) {
            Duel::Remove(links[i], POS_FACEUP, REASON_EFFECT);
            Duel::SendtoGrave(links[i], REASON_EFFECT | REASON_RETURN);
          }
        })
        .Resolve();
    EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(links.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), moved);
    EXPECT_EQ(links.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 4 - moved);
    // Asks whether the summon counted as completed. It did when at least one target was banished,
    // so a moved value of 1 expects true and 4 expects false, although the banisher reached the
    // field both times.
    Duel::SendtoGrave(banisher, REASON_RULE);
    EXPECT_EQ(banisher.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}),
              moved < 4);
  }
}

TEST(Branded, TheBanisherDestroysEveryAttackPositionMonsterAndBurnsForExtraDeckOnes) {
  for (bool special : {true, false}) {
    Board board;
    Card banisher = board.Place(me, LOCATION_MZONE, kDogmatikaBanisher);
    // In Defense Position it costs no life when attacked and is not among the monsters to be
    // destroyed. How it was summoned is what the two passes change: the effect answers a Special
    // Summoned opponent and not a Normal Summoned one.
    Card defender = board.Place(opponent, LOCATION_MZONE, {},
                                {.position = POS_FACEUP_DEFENSE,
                                 .summoned = special ? SUMMON_TYPE_SPECIAL : SUMMON_TYPE_NORMAL});
    Group attacking;
    attacking.AddCard(board.Place(opponent, LOCATION_MZONE));
    for (CardType kind : {TYPE_FUSION, TYPE_XYZ, TYPE_SYNCHRO}) {
      attacking.AddCard(board.Place(opponent, LOCATION_MZONE, {.type = kind | TYPE_EFFECT}));
    }
    board.Attack(banisher, defender).Resolve();
    int destroyed = attacking.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
    // The four are one ordinary monster and three from the Extra Deck. All are destroyed, but just
    // the three are paid for: 3 * 800 = 2400. No battle damage mixes in, because the attack was
    // made on a defender.
    EXPECT_EQ(destroyed, special ? 4 : 0);
    EXPECT_EQ(Duel::GetLP(opponent), special ? 8000 - 2400 : 8000);
  }
}

// ---- The Despia Fusion Monster of three materials

TEST(Branded, TheTripleFusionBanishesOrTakesAnExtraDeckMonsterFromTheOpponentsGraveyard) {
  for (int option : {0, 1}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kDespiaTriple);
    Card theirs = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_FUSION | TYPE_EFFECT});
    // This card and the next are near misses: one lies in the right Graveyard but is no Extra Deck
    // monster, the other is a Fusion Monster in my own Graveyard. That leaves theirs as the single
    // legal target.
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION | TYPE_EFFECT});
    board.Activate(fusion)
        .Inspect([theirs] {
          // The target is certain to leave the Graveyard, so that much is declared outright.
          // Whether it is banished or summoned is settled by the option taken later, and both
          // outcomes are therefore declared as mere possibilities.
          ExpectDeclared(1, CATEGORY_LEAVE_GRAVE, Group::FromCards({theirs}), PLAYER_0);
          for (Category may : {CATEGORY_SPECIAL_SUMMON, CATEGORY_REMOVE}) {
            ExpectPossiblyDeclaredFrom(1, may, 1, opponent, LOCATION_GRAVE);
          }
        })
        .Option(option)
        .Resolve();
    if (option == 0) {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
    } else {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
    }
    EXPECT_FALSE(board.CanActivate(fusion)) << "once per turn";
  }
  Board battle;
  Card fusion = battle.Place(me, LOCATION_MZONE, kDespiaTriple);
  battle.Place(opponent, LOCATION_GRAVE, {.type = TYPE_FUSION | TYPE_EFFECT});
  battle.ToBattlePhase().Resolve();
  EXPECT_FALSE(battle.CanActivate(fusion)) << "only in the Main Phase";
}

TEST(Branded, TheTripleFusionBurnsByThePrintedHigherOfAttackAndDefense) {
  struct Case {
    int attack, defense;
    int damage;  // 0: not offered
  };
  for (const Case& c : {Case{1000, 1900, 1900}, Case{0, 0, 0}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kDespiaTriple);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = c.attack, .defense = c.defense});
    // Lowers the current DEF from 1900 to 1400 without touching the printed value. The burn must
    // still be 1900, so an effect that read the current DEF would be caught.
    board.Affect(victim, EFFECT_UPDATE_DEFENSE, -500);
    if (c.damage > 0) {
      board.Attack(fusion, victim).Trigger(fusion).Resolve();
    } else {
      board.Attack(fusion, victim).Resolve();
    }
    // Battle damage comes first and the burn is added to it. For the first row that is 8000 - 1500
    // - 1900 = 4600; for the second, 8000 - 2500 = 5500, where a burn of 0 means the trigger is
    // not offered at all.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (2500 - c.attack) - c.damage);
  }
}

// Banished and returned, or sent to the Extra Deck, while its link waits, it has left its battle:
// it destroyed nothing, and burns nothing by the monster that the battle's records still name.
TEST(Branded, TheTripleFusionBurnsNothingOnceItHasLeftItsBattle) {
  for (bool returned : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kDespiaTriple);
    // The same stats as in the test above, where the burn comes to 1900. Here 6500 is expected
    // after the battle damage of 1500 alone, so a burn that slipped through would show as 4600.
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 1900});
    board.Attack(fusion, victim)
        .Trigger(fusion)
        .Meanwhile([&] {
          if (returned) {
            Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(fusion);
          } else {
            Duel::SendtoDeck(fusion, SEQ_DECKSHUFFLE, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (2500 - 1000)) << returned;
  }
}

// ---- The Spells and Traps around the Fusion Monsters made with CARD_ALBAZ

// A Fusion Monster whose materials name CARD_ALBAZ.
Card AlbazFusion(Board& board, Player player, Location location, const Lying& lying = {}) {
  Card fusion = board.Place(player, location,
                            {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8, .attack = 2500}, lying);
  // The name goes into the material list, whereas the payment of the two-mode Trap carries it in
  // listed_names. Fusion Monsters placed without this helper have no such entry and serve as
  // counterexamples in the tests that follow.
  fusion.GetMetatable().material = {CARD_ALBAZ};
  return fusion;
}

TEST(Branded, TheShuffleBackReturnsAPairAndLetsEachPlayerSummonInTheEndPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kShuffleBack);
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  // Lies face-down on purpose. The opponent's monster qualifies by having come from the Extra
  // Deck, and just mine has to be face-up.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1},
                            {.position = POS_FACEDOWN_DEFENSE, .summoned = SUMMON_TYPE_LINK});
  board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});  // from the GY
  Card my_fusion = AlbazFusion(board, me, LOCATION_EXTRA);
  Card their_fusion = AlbazFusion(board, opponent, LOCATION_EXTRA);
  board.Activate(spell).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kShuffleBack)));
  board.EndTurn().Yes().By(opponent).Yes().Resolve();
  EXPECT_TRUE(my_fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(their_fusion.IsLocation(LOCATION_MZONE) && their_fusion.IsControler(opponent));
}

TEST(Branded, TheShuffleBackNeedsAFaceUpFusionOfMineAndAnExtraDeckSummonOfTheirs) {
  struct Case {
    Plain mine;
    Position position;
    SummonType theirs;
    bool offered;
  };
  // The first row is the legal pair, and each of the others spoils one point: my monster is
  // face-down, it is a Synchro and no Fusion, or the opponent's was Special Summoned from
  // somewhere other than the Extra Deck.
  for (const Case& c :
       {Case{{.type = TYPE_FUSION}, POS_FACEUP_ATTACK, SUMMON_TYPE_FUSION, true},
        Case{{.type = TYPE_FUSION}, POS_FACEDOWN_DEFENSE, SUMMON_TYPE_FUSION, false},
        Case{{.type = TYPE_SYNCHRO}, POS_FACEUP_ATTACK, SUMMON_TYPE_FUSION, false},
        Case{{.type = TYPE_FUSION}, POS_FACEUP_ATTACK, SUMMON_TYPE_SPECIAL, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, c.mine, {.position = c.position});
    board.Place(opponent, LOCATION_MZONE,
                {.type = c.theirs == SUMMON_TYPE_FUSION ? TYPE_FUSION : TYPE_NONE},
                {.summoned = c.theirs});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kShuffleBack)), c.offered);
  }
}

TEST(Branded, TheShuffleBackSkipsAPlayerWithoutAnEligibleFusion) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kShuffleBack);
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION},
                            {.summoned = SUMMON_TYPE_FUSION});
  Card their_fusion = AlbazFusion(board, opponent, LOCATION_EXTRA);
  board.Activate(spell).Choose({mine, theirs}).Resolve();
  board.EndTurn().By(opponent).Yes().Resolve();  // I am not asked
  EXPECT_TRUE(their_fusion.IsLocation(LOCATION_MZONE));
}

TEST(Branded, TheSplitRevivalGivesOneToEachFieldOrBothInDefenseAfterAnAlbazFusion) {
  for (bool albaz : {false, true}) {
    for (bool defense : {false, true}) {
      // The choice of putting both in Defense Position exists just when the tribute was an Albaz
      // Fusion, so this combination has no duel to play.
      if (!albaz && defense) continue;
      Board board;
      Card spell = board.Place(me, LOCATION_HAND, kSplitRevival);
      Card tributed = albaz ? AlbazFusion(board, me, LOCATION_MZONE)
                            : board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
      Card a = board.Place(me, LOCATION_GRAVE);
      Card b = board.Place(opponent, LOCATION_REMOVED);
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION});  // never a candidate
      Play play = board.Activate(spell).Choose({a, b});
      // The script follows the questions asked. After an Albaz tribute comes a yes or no for the
      // Defense option, and without one the split is the sole outcome. A split then needs one more
      // choice, the monster that goes to my field.
      if (albaz && defense) (void)play.Yes();
      if (albaz && !defense) (void)play.No();
      if (!defense) (void)play.Choose(b);
      play.Resolve();
      EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE) && tributed.IsReason(REASON_RELEASE));
      if (defense) {
        EXPECT_TRUE(a.IsControler(me) && a.IsPosition(POS_FACEUP_DEFENSE));
        EXPECT_TRUE(b.IsControler(me) && b.IsPosition(POS_FACEUP_DEFENSE));
      } else {
        // The pair crosses over: b comes from the opponent's banished cards to me, and a goes from
        // my Graveyard to them. Ownership must not decide the side.
        EXPECT_TRUE(b.IsLocation(LOCATION_MZONE) && b.IsControler(me));
        EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && a.IsControler(opponent));
      }
    }
  }
}

// The large pool: eighty candidates, twenty in each Graveyard and each banishment, after a Fusion
// that listed CARD_ALBAZ. Most go only to the player's field and only in Attack Position, two only
// in Defense Position and two only to the opponent's: a pair fits when both take Defense Position
// or when one goes to each field.
TEST(Branded, TheSplitRevivalPicksAFittingPairAmongEightyCandidates) {
  for (bool defense : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSplitRevival);
    AlbazFusion(board, me, LOCATION_MZONE);
    // Restricts a card to one player's field and to certain positions. The condition passes when
    // the asked position shares a bit with the allowed ones, so a monster limited to face-up
    // Attack is still accepted when both face-up positions are asked for at once.
    auto only = [&board](Card c, Player to, Position positions) {
      board.Affect(c, EFFECT_SPSUMMON_CONDITION,
                   [to, positions](Effect, Effect, Player, SummonType, Position asked,
                                   Player into) { return into == to && (asked & positions) != 0; });
      return c;
    };
    Group attackers;
    for (Player p : {me, opponent}) {
      for (Location place : {LOCATION_GRAVE, LOCATION_REMOVED}) {
        for (int i = 0; i < 19; ++i) {
          // Two players, two places and 19 cards each make 76. The two walls and two strays below
          // bring every pile to 20 and the pool to 80.
          attackers.AddCard(only(board.Place(p, place, Plain{}, {.position = POS_FACEUP}), me,
                                 POS_FACEUP_ATTACK));
        }
      }
    }
    Card walls[2], strays[2];
    for (int i = 0; i < 2; ++i) {
      walls[i] = only(
          board.Place(i == 0 ? me : opponent, LOCATION_REMOVED, Plain{}, {.position = POS_FACEUP}),
          me, POS_FACEUP_DEFENSE);
      strays[i] =
          only(board.Place(i == 0 ? opponent : me, LOCATION_GRAVE), opponent, POS_FACEUP_ATTACK);
    }
    // The group was filled pile by pile with 19 cards each, so index 45 falls in the third pile,
    // the opponent's Graveyard. It ends on my field, while strays[1] comes from my Graveyard and
    // ends on theirs.
    Card kept = attackers[45];
    if (defense) {
      // No answer about the Defense option is scripted, because each pair fits in one way alone.
      // The walls cannot go to the opponent, which rules out the split, and in the other pass
      // neither card can take Defense Position.
      board.Activate(spell).Choose({walls[0], walls[1]}).Resolve();
      for (Card wall : walls) {
        EXPECT_TRUE(wall.IsControler(me) && wall.IsPosition(POS_FACEUP_DEFENSE));
      }
    } else {
      board.Activate(spell).Choose({kept, strays[1]}).Resolve();
      EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE) && kept.IsControler(me));
      EXPECT_TRUE(strays[1].IsLocation(LOCATION_MZONE) && strays[1].IsControler(opponent));
    }
    // Counts both fields together: the two chosen monsters and nothing else, since the Albaz
    // Fusion was tributed.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE, LOCATION_MZONE), 2);
  }
}

TEST(Branded, TheSplitRevivalIsUnusableOneAtATime) {
  Board board;
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE);
  Card spell = board.Place(me, LOCATION_HAND, kSplitRevival);
  EXPECT_TRUE(board.CanActivate(spell));
  // Bars me from Special Summoning two or more monsters at once. The Spell becomes unusable
  // although a split would bring just one of the two to my own field.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(spell));
}

// A Fusion Monster turned face-down before the boost resolves keeps its own ATK once flipped.
TEST(Branded, TheSummonBoostGivesNothingToAFacedownMonster) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1200});
  board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(boost, 1)
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, fusion, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(fusion.GetAttack(), 1200);
}

TEST(Branded, TheSummonBoostDoublesASpellFusionSummonedMonsterThatThenOnlyAttacksAttackers) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1200});
  // Answers when something is targeted and leaves its player 100 life points richer. The 8100
  // checked below is thus 8000 plus one answer, which proves that the boost picks its monster by
  // targeting.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(boost, 1)
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(fusion.GetAttack(), 2400);
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  // The board is built up in two steps. With just a defender there, neither that monster nor the
  // player may be attacked; once a monster in Attack Position joins it, an attack becomes
  // possible.
  board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEUP_DEFENSE});
  EXPECT_FALSE(board.CanAttack(fusion)) << "neither directly nor a Defense Position monster";
  board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  EXPECT_TRUE(board.CanAttack(fusion));

  Board gone;
  Card left = gone.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  Card other = gone.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1200});
  gone.SummonByEffect(other, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(left, 1)
      .Meanwhile([left] { Duel::Destroy(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(other.GetAttack(), 1200) << "the Spell has left";
}

// A Fusion Monster that left the field before the boost could be activated, or left it and came
// back, is no longer the one that was summoned: it is not targeted where it now lies.
TEST(Branded, TheSummonBoostLeavesAFusionMonsterThatMovedOnBeforeItCame) {
  for (bool back : {false, true}) {
    Board board;
    Card boost = board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1200});
    board
        .Do(me,
            [fusion, back](const Call& call) {
              Duel::SpecialSummon(fusion, call.tp,
                                  {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true});
              Duel::BreakEffect();
              // Both branches come after the boosted kind of summon and a break. Going to the
              // Graveyard changes where the monster lies; being put back leaves it on the field,
              // where just the loss of identity can tell the effect that it is not the summoned
              // monster.
              if (back) {
                Undergo(fusion, Disturbance::kPutBack);
              } else {
                Duel::SendtoGrave(fusion, REASON_EFFECT);
              }
            })
        .NeverOffering(boost)
        .Resolve();
    EXPECT_EQ(fusion.GetAttack(), 1200) << back;
  }
}

TEST(Branded, TheSummonBoostIgnoresTwoAtOnceAndSummonsByATrap) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  // Gives the Ritual trigger something to send, so the card has no lack of material as an excuse.
  // What silences it is the summon itself, made first by a Trap and then of two monsters at once.
  Card kept = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board
      .Do(
          me,
          [ritual](const Call& call) {
            Duel::SpecialSummon(ritual, call.tp, {.type = SUMMON_TYPE_RITUAL});
          },
          TYPE_TRAP)
      .Resolve();
  Card second = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card third = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board
      .Do(me,
          [second, third](const Call& call) {
            Duel::SpecialSummon(Group(second).AddCard(third), call.tp,
                                {.type = SUMMON_TYPE_RITUAL});
          })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(third.IsLocation(LOCATION_MZONE));
}

TEST(Branded, TheSummonBoostSendsFromTheOpponentsExtraDeckAfterARitualSummon) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card theirs = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ});
  board.SummonByEffect(ritual, {.type = SUMMON_TYPE_RITUAL})
      .Trigger(boost, 0)
      .Option(aux::Stringid(kSummonBoost, 3))
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(theirs, me));
}

// A monster of the player's whose effect Special Summons another, to activate.
Card Summoner(Board& board, Player player) {
  // Every call adds a monster to the field and another to the Graveyard for it to revive. The
  // category announces the summon at activation, before it has happened, so that a card can
  // respond to it.
  Card summoner = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card revived = board.Place(player, LOCATION_GRAVE);
  Ignition(summoner, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetOperation([revived](const Call& call) { Duel::SpecialSummon(revived, call.tp); })
      .Register();
  return summoner;
}

TEST(Branded, TheCounterReturnsAnAlbazFusionToNegateASummoningActivation) {
  for (Player by : {opponent, me}) {
    Board board({.turn_player = by});
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    Card fusion = AlbazFusion(board, me, LOCATION_MZONE);
    Card summoner = Summoner(board, by);
    board.Activate(summoner).By(me).Respond(counter).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
    EXPECT_TRUE(summoner.IsLocation(LOCATION_GRAVE)) << "negated and destroyed";
    EXPECT_EQ(Duel::GetFieldGroupCount(by, LOCATION_MZONE), 0);
  }
}

// Whatever befalls the activated monster while the counter waits, its activation is negated, and it
// is destroyed only while it is still the card that activated.
TEST(Branded, TheCounterWhileItWaits) {
  for (const NegatedMonsterCase& row : kNegatedMonsterCases) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    Card fusion = AlbazFusion(board, me, LOCATION_MZONE);
    Card summoner = Summoner(board, opponent);
    board.Activate(summoner)
        .By(me)
        .Respond(counter)
        .Meanwhile([&] { row.meanwhile.befalls(summoner); })
        .Resolve();
    // Stated apart from the table because it is the same in each row: what befalls the activated
    // monster has no bearing on the Fusion Monster that is returned.
    EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
    EXPECT_TRUE(summoner.IsLocation(row.ends_in));
    // Being in the Graveyard is not proof of destruction, since the event in the row may have put
    // the monster there. The reason recorded on the card tells the two apart.
    EXPECT_EQ(summoner.IsReason(REASON_DESTROY), row.destroyed);
  }
}

TEST(Branded, TheCounterTakesOneFromTheFieldOrTwoFromTheGraveyard) {
  struct Case {
    int on_field, in_grave;
    bool offered;
  };
  for (const Case& c : {Case{0, 2, true}, Case{0, 1, false}, Case{1, 0, true}}) {
    Board board({.turn_player = opponent});
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    for (int i = 0; i < c.on_field; ++i) AlbazFusion(board, me, LOCATION_MZONE);
    Group graves;
    for (int i = 0; i < c.in_grave; ++i) graves.AddCard(AlbazFusion(board, me, LOCATION_GRAVE));
    // Guards the row with one Albaz Fusion in the Graveyard and none on the field. If this monster
    // were accepted as the one from the field, the counter would be offered there and the row
    // would fail.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});  // lists nothing
    Card summoner = Summoner(board, opponent);
    if (c.offered && !graves.empty()) {
      board.Activate(summoner).By(me).Respond(counter).Choose(graves).Resolve();
    } else if (c.offered) {
      board.Activate(summoner).By(me).Respond(counter).Resolve();
    } else {
      board.Activate(summoner).NeverOffering(counter).Resolve();
    }
    EXPECT_EQ(summoner.IsLocation(LOCATION_GRAVE), c.offered);
  }
}

// Five Albaz Fusions on the field and 40 in the Graveyard: a Graveyard pick wants a second from the
// Graveyard, and a field pick stands alone.
TEST(Branded, TheCounterPicksFromAFullFieldAndGraveyard) {
  for (bool from_grave : {true, false}) {
    SCOPED_TRACE(from_grave ? "from the Graveyard" : "from the field");
    Board board({.turn_player = opponent});
    Card counter = board.Place(me, LOCATION_SZONE, kCounter);
    Group field, graves;
    for (int i = 0; i < 5; ++i) field.AddCard(AlbazFusion(board, me, LOCATION_MZONE));
    for (int i = 0; i < 40; ++i) graves.AddCard(AlbazFusion(board, me, LOCATION_GRAVE));
    Card summoner = Summoner(board, opponent);
    Card first = from_grave ? graves.cards()[7] : field.cards()[3];
    // The first offer holds both piles, 5 + 40 = 45 cards. What is picked decides the rest: after
    // a Graveyard card the offer shrinks to the 39 others in the Graveyard, without the field, and
    // after a field card no second choice follows.
    Play play =
        board.Activate(summoner).By(me).Respond(counter).Offering(field.Clone().Merge(graves));
    Group returned = Group::FromCards({first});
    if (from_grave) {
      Card second = graves.cards()[31];
      play.Choose({first}).Offering(graves - returned).Choose({second}).Resolve();
      returned.AddCard(second);
    } else {
      play.Choose({first}).Resolve();
    }
    EXPECT_EQ(returned.FilterCount([](Card c) { return c.IsLocation(LOCATION_EXTRA); }),
              returned.size());
    // Compared with the number picked, 2 from the Graveyard or 1 from the field, so a surplus card
    // returned to the Extra Deck would be noticed as well as a missing one.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_EXTRA), returned.size());
    EXPECT_TRUE(summoner.IsLocation(LOCATION_GRAVE)) << "negated and destroyed";
  }
}

// The recovered card is shown only if it reached the hand.
TEST(Branded, TheCounterInTheGraveyardRecoversAnotherBrandedSpellOrTrap) {
  for (bool diverted : {false, true}) {
    SCOPED_TRACE(diverted ? "diverted" : "arrived");
    Board board;
    Card counter = board.Place(me, LOCATION_GRAVE, kCounter);
    // A second copy, which the effect must not accept as its target. The script makes no choice,
    // so the other Branded Spell has to be the card that is taken.
    board.Place(me, LOCATION_GRAVE, kCounter);
    Card spell = board.Place(me, LOCATION_GRAVE, kBrandedSpell);
    if (diverted) DivertFromHand(spell);
    board.Activate(counter).Resolve();
    EXPECT_TRUE(counter.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(spell.IsLocation(LOCATION_HAND), !diverted);
    EXPECT_EQ(board.WasShown(spell, opponent), !diverted);
  }
}

TEST(Branded, TheFusionGuardSearchesAndKeepsTheOpponentFromResponding) {
  enum How { kNoChain, kOneLink, kOneLinkThenAStep };
  for (How how : {kNoChain, kOneLink, kOneLinkThenAStep}) {
    SCOPED_TRACE(how);
    Board board;
    Card guard = board.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Card albaz = board.Place(me, LOCATION_DECK, kAlbaz);
    // The opponent's answer to the guard's search, and to nothing else.
    Card answer = board.PlaceQuick(opponent);
    // Narrows the opponent's card to chain link 1 being the guard's search. Without this it might
    // respond to the summoning effect, and the test would not measure what the guard allows.
    answer.GetActivateEffect().SetCondition([](const Call&) {
      return Duel::GetCurrentChain() == 1 &&
             Duel::GetChainInfo(1).triggering_effect.GetHandler().IsCode(kFusionGuard);
    });
    Play play = how == kNoChain ? board.SpecialSummon(fusion)
                                : board.Do(me, [fusion, how](const Call& call) {
                                    Duel::SpecialSummon(
                                        fusion, call.tp,
                                        {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true});
                                    // This break makes something follow the Fusion Summon within
                                    // the same effect. In that row alone the opponent gets to
                                    // respond; when the summon is the last thing to happen, the
                                    // guard shuts them out.
                                    if (how == kOneLinkThenAStep) Duel::BreakEffect();
                                  });
    if (how == kNoChain) {
      // The play without a chain needs a procedure by which this monster can summon itself. Its
      // value marks the result as a Fusion Summon, without which the guard would not trigger.
      SummonProcedure(fusion, LOCATION_EXTRA).SetValue(SUMMON_TYPE_FUSION).Register();
    }
    if (how == kOneLinkThenAStep) {
      play.Trigger(guard).By(opponent).Respond(answer).Resolve();
    } else {
      play.NeverOffering(answer).Trigger(guard).Resolve();
    }
    EXPECT_TRUE(albaz.IsLocation(LOCATION_HAND));
  }

  Board plain;
  plain.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
  Card special = plain.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION});
  Card kept = plain.Place(me, LOCATION_DECK, kAlbaz);
  // The monster is a Fusion Monster, but its arrival is an ordinary Special Summon. The guard
  // looks at the manner of the summon, so the Albaz stays in the Deck.
  plain.SummonByEffect(special, {.ignore_conditions = true}).Resolve();  // not Fusion Summoned
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(Branded, TheFusionGuardProtectsOnlyFusionSummoningActivations) {
  for (Category category : {CATEGORY_FUSION_SUMMON, CATEGORY_SPECIAL_SUMMON}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // The Spell has no operation, only a category. The guard must therefore go by what the
    // activation declares, protecting a declared Fusion Summon and leaving a declared Special
    // Summon open to negation.
    Activation(spell).SetCategory(category).Register();
    bool guarded = category == CATEGORY_FUSION_SUMMON;
    board.Activate(spell)
        .Inspect([guarded] { EXPECT_EQ(Duel::IsChainNegatable(1), !guarded); })
        .Resolve();
  }
}

TEST(Branded, TheNegatorNegatesEveryOtherCardWhileAnAlbazFusionStands) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kNegateAll);
  Card key = AlbazFusion(board, me, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(mine.IsDisabled());
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_FALSE(key.IsDisabled());
  Card copy = board.Place(me, LOCATION_GRAVE, kNegateAll);
  board.Destroy(opponent, key).Resolve();
  // By now a Fusion Monster of mine has gone to the Graveyard, which would entitle both the used
  // Trap and its copy to return. Negating was already the one use of the name, so neither may be
  // offered.
  board.EndTurn().NeverOffering(copy).NeverOffering(trap).Resolve();  // 1 effect of the name a turn

  Board lone;
  // A Fusion Monster without CARD_ALBAZ among its materials. The opponent has a monster that could
  // be negated, so the missing key is what makes the Trap unusable.
  lone.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
  lone.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(lone.CanActivate(lone.Place(me, LOCATION_SZONE, kNegateAll)));
}

TEST(Branded, TheNegatorReturnsInTheEndPhaseAfterAFusionReachedMyGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kNegateAll);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  EXPECT_FALSE(board.CanActivate(trap));
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_FALSE(board.CanActivate(trap)) << "only in the End Phase";
  // RespondWhen ties the activation to the End Phase. The two refusals above lead up to it: at
  // first no Fusion Monster had been sent, and then one had, but the phase was still wrong.
  board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_END); }, trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));

  Board theirs;
  Card kept = theirs.Place(me, LOCATION_GRAVE, kNegateAll);
  Card their_fusion = theirs.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  theirs.Destroy(me, their_fusion).Resolve();
  theirs.EndTurn().NeverOffering(kept).Resolve();  // the flag is the opponent's

  Board gone;
  Card left = gone.Place(me, LOCATION_GRAVE, kNegateAll);
  Card mine = gone.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  gone.Destroy(opponent, mine).Resolve();
  gone.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, left)
      .Meanwhile([left] { Duel::Remove(left, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_REMOVED));
}

TEST(Branded, TheFeederReturnsOnlyIfStillInTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kBrandedSearch);
  Card fusion = board.Place(me, LOCATION_MZONE, Fusion(RACE_DRAGON, 8, 2500));
  board.Destroy(me, fusion).Resolve();
  board.EndTurn()
      .Trigger(spell)
      .Meanwhile([spell] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(Branded, TheRevivalIsOneCardOfThisNamePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDogmatikaRevival);
  Card second = board.Place(me, LOCATION_HAND, kDogmatikaRevival);
  board.Place(me, LOCATION_REMOVED, {.attack = 1000});
  // Targets and fodder are laid in pairs. After the first Spell one of each is left, so the second
  // copy has everything except an unused name.
  board.Place(me, LOCATION_REMOVED, {.attack = 1000});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}, .attack = 2000});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}, .attack = 2000});
  board.Activate(spell).ChooseAny().ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Branded, TheFusionsTakeTheirMaterials) {
  // FIRE keeps the Despia monster from doubling as the LIGHT or DARK material, so each of the
  // three slots must be filled by a card of its own.
  const Plain despia = {.setcodes = {SET_DESPIA}, .attribute = ATTRIBUTE_FIRE};
  const Plain light = {.attribute = ATTRIBUTE_LIGHT};
  const Plain dark = {.attribute = ATTRIBUTE_DARK};
  const Plain earth = {};
  // In the refused rows one slot goes unfilled. Two LIGHT monsters do not make up for a missing
  // DARK one, nor two DARK for LIGHT, and an ordinary monster cannot stand in for the Despia one.
  ExpectMaterials({
      {kDespiaFusion, {{{.code = kDogmatikaMaterial}}, {light}}, true},
      {kDespiaFusion, {{{.code = kDogmatikaMaterial}}, {dark}}, true},
      {kDespiaFusion, {{{.code = kDogmatikaMaterial}}, {earth}}, false},
      {kDespiaTriple, {{despia}, {light}, {dark}}, true},
      {kDespiaTriple, {{despia}, {light}, {light}}, false},
      {kDespiaTriple, {{despia}, {dark}, {dark}}, false},
      {kDespiaTriple, {{earth}, {light}, {dark}}, false},
  });
}

TEST(Branded, TheTripleFusionBurnsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kDespiaTriple);
  Card second = board.Place(me, LOCATION_MZONE, kDespiaTriple);
  Card a = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 500});
  Card b = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 500});
  board.Attack(first, a).Trigger(first).Resolve();
  board.Attack(second, b).Resolve();  // not offered again
  // Both attacks deal 2500, but the burn of 500, the victim's DEF, comes once: 8000 - 5500 = 2500.
  // A second burn would leave 2000, so two monsters of the name share one use.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2500 - 500 - 2500);
}

TEST(Branded, TheFusionGuardSearchesOncePerTurnWhileItStays) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
  Card first = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.Place(me, LOCATION_DECK, kAlbaz);
  board.SummonByEffect(first, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(guard)
      .Meanwhile([guard] { Duel::Destroy(guard, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0) << "the guard has left";

  Board twice;
  Card kept = twice.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
  Card a = twice.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card b = twice.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  twice.Place(me, LOCATION_DECK, kAlbaz);
  // With two copies in the Deck the first search leaves one behind. The second Fusion Summon could
  // therefore fetch it, and a hand of 1 shows that the guard did not search again.
  twice.Place(me, LOCATION_DECK, kAlbaz);
  twice.SummonByEffect(a, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(kept)
      .ChooseAny()
      .Resolve();
  twice.SummonByEffect(b, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Resolve();  // not offered again
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// The guard banished and returned while its search waits is a new card, and searches nothing.
TEST(Branded, TheFusionGuardWhileItWaits) {
  // The row that is left alone acts as the control: it shows that this very setup does search, so
  // the other row fails to search because of the move.
  for (auto [meanwhile, searched] : {std::pair{kLeftAlone, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card guard = board.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Card albaz = board.Place(me, LOCATION_DECK, kAlbaz);
    board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
        .Trigger(guard)
        .Meanwhile([&] { meanwhile.befalls(guard); })
        .Resolve();
    EXPECT_EQ(albaz.IsLocation(LOCATION_HAND), searched);
  }
}

TEST(Branded, TheCounterSharesOneUseAPerTurnWithItsGraveyardEffect) {
  Board board({.turn_player = opponent});
  Card counter = board.Place(me, LOCATION_SZONE, kCounter);
  Card second = board.Place(me, LOCATION_SZONE, kCounter);
  AlbazFusion(board, me, LOCATION_MZONE);
  // One of the two Fusion Monsters remains after the first use, and the Branded Spell below could
  // be recovered. Both effects therefore still have what they need, which leaves the shared count
  // as the reason for the refusals.
  AlbazFusion(board, me, LOCATION_MZONE);
  board.Place(me, LOCATION_GRAVE, kBrandedSpell);
  board.Activate(Summoner(board, opponent)).By(me).Respond(counter).ChooseAny().Resolve();
  EXPECT_TRUE(counter.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(counter)) << "its Graveyard effect shares the count";
  board.Activate(Summoner(board, opponent)).NeverOffering(second).Resolve();
}

TEST(Branded, TheSplitRevivalGoesToDefenseWithJustTwoFreeZones) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSplitRevival);
  AlbazFusion(board, me, LOCATION_MZONE);
  // Together with the Albaz Fusion this fills four of my five zones. The tribute frees one, and 5
  // - 3 = 2 is just enough for the pair. Since the opponent's side is full, the split is
  // impossible and the script has no question to answer.
  board.Fill(me, LOCATION_MZONE, 3);
  Card a = board.Place(me, LOCATION_GRAVE);
  Card b = board.Place(me, LOCATION_GRAVE);
  board.Fill(opponent, LOCATION_MZONE, 5);  // no room for the split
  board.Activate(spell).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsPosition(POS_FACEUP_DEFENSE) && b.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(Branded, TheShuffleBackIsOneCardOfThisNamePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kShuffleBack);
  Card second = board.Place(me, LOCATION_HAND, kShuffleBack);
  // Two complete pairs are laid and one is returned. The other keeps the second copy playable in
  // all but its name.
  for (int i = 0; i < 2; ++i) {
    board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION}, {.summoned = SUMMON_TYPE_FUSION});
  }
  board.Activate(spell).ChooseAny(2).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Branded, TheSplitRevivalIsOneCardOfThisNamePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSplitRevival);
  Card second = board.Place(me, LOCATION_HAND, kSplitRevival);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  Card a = board.Place(me, LOCATION_GRAVE);
  Card b = board.Place(opponent, LOCATION_GRAVE);
  board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE);
  // Three choices: the tribute, the pair, and the monster that goes to my field. One Fusion
  // Monster and two candidates are left over, so the second copy lacks nothing but an unused name.
  board.Activate(spell).ChooseAny().Choose({a, b}).Choose(a).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Branded, TheSummonBoostCannotTargetAnUntargetableMonsterButWaitsForALaterStep) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  Card guarded = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1200});
  board.Affect(guarded, EFFECT_CANNOT_BE_EFFECT_TARGET, 1);
  board.SummonByEffect(guarded, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Resolve();  // not offered
  EXPECT_EQ(guarded.GetAttack(), 1200);

  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1200});
  Card later = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(fusion, later, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(boost, 1)
      .Resolve();
  // The same Spell doubles this monster from 1200 after having passed over the guarded one, so the
  // refusal cost it nothing for the rest of the turn.
  EXPECT_EQ(fusion.GetAttack(), 2400);
}

TEST(Branded, TheNegatorLetsMePickTheKeyMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kNegateAll);
  AlbazFusion(board, me, LOCATION_MZONE);
  Card key = AlbazFusion(board, me, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // With two Albaz Fusions on the field, the one to be spared has to be chosen. The check is on
  // the chosen one and on the opponent's monster.
  board.Activate(trap).Choose(key).Resolve();
  EXPECT_FALSE(key.IsDisabled());
  EXPECT_TRUE(other.IsDisabled());
}

TEST(Branded, TheSummonBoostSendsOncePerTurn) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kSummonBoost, {.position = POS_FACEUP});
  Card first = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card second = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  // The second of two monsters that could be sent. It is still there when the next Ritual Summon
  // comes, so the final count of 1 is due to the spent use and not to an empty Extra Deck.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(first, {.type = SUMMON_TYPE_RITUAL})
      .Trigger(boost, 0)
      .Option(aux::Stringid(kSummonBoost, 2))
      .ChooseAny()
      .Resolve();
  board.SummonByEffect(second, {.type = SUMMON_TYPE_RITUAL}).Resolve();  // not offered again
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_EXTRA), 1);
}

TEST(Branded, TheDespiaFusionNeedsRoomOfMyOwnForTheDogmatikaMonster) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kDespiaFusion);
  // All five of my zones are taken, and from the Graveyard the fusion gives none back by leaving.
  // This is the counterpart of the test in which it stands on the field and frees its own zone.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}});
  Card revived = board.Place(opponent, LOCATION_GRAVE);
  board
      .Do(
          opponent, [revived](const Call& call) { Duel::SpecialSummon(revived, call.tp); },
          TYPE_MONSTER)
      .Resolve();  // not offered: the opponent's zones do not count
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(Branded, TheNamesakeDoesNothingOnceItHasLeft) {
  Board board;
  Card self = board.Place(me, LOCATION_GRAVE, kAlbazCopy);
  board.Place(me, LOCATION_HAND, kBrandedSpell);
  // The activation was legal and the payment came from the hand, so a summon was due. Once the
  // card is banished it must not be fetched from there.
  board.Activate(self)
      .Meanwhile([self] { Duel::Remove(self, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(self.IsLocation(LOCATION_REMOVED));
}

// The Fusion guard's search declares 1 card from the Deck, for no player.
TEST(Branded, TheFusionGuardsSearchIsDeclaredFromTheDeck) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, kFusionGuard, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card albaz = board.Place(me, LOCATION_DECK, kAlbaz);
  // Lets the Fusion Monster arrive without an effect that summons it, so the guard's search is the
  // first link of its chain, the one inspected below.
  SummonProcedure(fusion, LOCATION_EXTRA).SetValue(SUMMON_TYPE_FUSION).Register();
  board.SpecialSummon(fusion)
      .Trigger(guard)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(albaz.IsLocation(LOCATION_HAND));
}

// The herald's summon of itself and its recovery, and the counter's recovery from the Graveyard,
// declare the cards they move, for no player.
TEST(Branded, TheHeraldsSummonAndRecoveriesAreDeclared) {
  Board board;
  Card herald = board.Place(me, LOCATION_HAND, kDogmatikaHerald);
  Card sent = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  board.Destroy(opponent, sent)
      .Trigger(herald)
      .Inspect([herald] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, Group(herald), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(herald.IsLocation(LOCATION_MZONE));

  Board recovery;
  Card held = recovery.Place(me, LOCATION_HAND, kDogmatikaHerald);
  Card other = recovery.Place(me, LOCATION_GRAVE, kDogmatikaSearch);
  Card later = recovery.Place(me, LOCATION_HAND);
  recovery.SummonAmidEffect(held, later)
      .Trigger(held)
      .Inspect([other] { ExpectDeclared(1, CATEGORY_TOHAND, Group(other), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));

  Board counter_board;
  Card counter = counter_board.Place(me, LOCATION_GRAVE, kCounter);
  Card spell = counter_board.Place(me, LOCATION_GRAVE, kBrandedSpell);
  counter_board.Activate(counter)
      .Inspect([spell] { ExpectDeclared(1, CATEGORY_TOHAND, Group(spell), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

}  // namespace

// What the Dogmatika spells send and fetch at resolution is declared for no player, whoever uses
// them: here their user is the opponent.
TEST(Branded, WhatTheDogmatikaSpellsTakeIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the search");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kDogmatikaSearch);
    board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1800});
    board.Place(opponent, LOCATION_GRAVE, kAlbaz);
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_EXTRA);
          // Both places are declared although the one prize here lies in the Graveyard: the
          // declaration covers where the search may look, not what it will find.
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the revival");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kDogmatikaRevival);
    board.Place(opponent, LOCATION_REMOVED, {.attack = 2000});
    board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA);
        })
        .Resolve();
  }
}

// What the call, the Despia Fusion and the feeder take at resolution is declared for no player,
// whoever uses them: here their user is the opponent.
TEST(Branded, WhatTheCallTheDespiaFusionAndTheFeederTakeIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the call's summon from the hand");
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kDogmatikaCall);
    Card in_hand = board.Place(opponent, LOCATION_HAND, kDogmatikaMaterial);
    board.Activate(trap)
        .Option(aux::Stringid(kDogmatikaCall, 1))
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Choose(in_hand)
        .Resolve();
  }
  {
    SCOPED_TRACE("the call's namesake from the Graveyard");
    Board board({.turn_player = opponent});
    Card call = board.Place(opponent, LOCATION_SZONE, kDogmatikaCall);
    board.Place(opponent, LOCATION_GRAVE, kAlbazCopy);
    board.Activate(call)
        .Option(aux::Stringid(kDogmatikaCall, 2))
        .Inspect([] {
          // That a card leaves the Graveyard is certain. Whether it goes to the hand or to the
          // field is chosen after the activation, so those two are declared as possible.
          ExpectDeclaredFrom(0, CATEGORY_LEAVE_GRAVE, 1, PLAYER_0, LOCATION_GRAVE);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE);
        })
        .Option(0)
        .Resolve();
  }
  {
    SCOPED_TRACE("the Despia Fusion's sending");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_EXTRA, kDespiaFusion);
    board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 6});
    board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
        .Trigger(fusion)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Despia Fusion's summon");
    Board board;
    Card fusion = board.Place(opponent, LOCATION_GRAVE, kDespiaFusion);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_DOGMATIKA}});
    Card revived = board.Place(me, LOCATION_GRAVE);
    board
        .Do(
            me, [revived](const Call& call) { Duel::SpecialSummon(revived, call.tp); },
            TYPE_MONSTER)
        .Trigger(fusion)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_EXTRA);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the feeder");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kBrandedSearch);
    board.Place(opponent, LOCATION_HAND, {.race = RACE_DRAGON | RACE_FIEND});
    board.Place(opponent, LOCATION_EXTRA,
                {.type = TYPE_FUSION | TYPE_EFFECT,
                 .race = RACE_FIEND,
                 .level = 8,
                 .attack = 2000,
                 .defense = 2500});
    board.Place(opponent, LOCATION_DECK, kAlbaz);
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_EXTRA);
          // Fetching a card depends on the player's later yes, so it is just a possibility, while
          // the sending of the Fusion Monster is declared as certain.
          ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        })
        .Yes()
        .Resolve();
  }
}

// The Fusion Monster the counter returns is declared for no player, whoever uses it: here its user
// is the opponent.
TEST(Branded, TheCountersReturnIsDeclaredForNoPlayer) {
  Board board;
  Card counter = board.Place(opponent, LOCATION_SZONE, kCounter);
  AlbazFusion(board, opponent, LOCATION_MZONE);
  Card summoner = Summoner(board, me);
  board.Activate(summoner)
      .By(opponent)
      .Respond(counter)
      .Inspect([] {
        // Names the Graveyard too, although the one Albaz Fusion here stands on the field, because
        // the counter may take its cards from either place.
        ExpectDeclaredFrom(0, CATEGORY_TOEXTRA, 1, PLAYER_0, LOCATION_MZONE | LOCATION_GRAVE);
      })
      .Resolve();
}
