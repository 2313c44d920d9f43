#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kPlacer = 1259915, kField = 13301895, kMarker = 16317140, kCaller = 22734799,
                   kSearcher = 23856331, kTributer = 27439792, kDoubler = 28651380;
constexpr Passcode kBattler = 6007213, kSecond = 32491822, kDoubled = 69890967, kFourth = 43378048,
                   kOtherField = 65861210;

const Plain kTrap = {.type = TYPE_TRAP};

// The Field Spell keeps the opponent's effects from targeting or destroying its player's four
// listed monsters; its own player's effects and the opponent's copy of the name are not kept off.
TEST(SacredBeast, TheFieldSpellShieldsTheListedMonstersFromTheOpponent) {
  for (Passcode code : {kBattler, kFourth}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card mine = board.Place(me, LOCATION_MZONE, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE, code);
    Card plain = board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(mine.IsCanBeEffectTarget(board.PlaceQuick(opponent).GetActivateEffect()));
    board.Destroy(opponent, Group(std::vector<Card>{mine, theirs, plain})).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE)) << code;
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
    board.Destroy(me, mine).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  }
}

// It draws 2 once per turn by name, only while its player controls a listed monster face-up.
TEST(SacredBeast, TheFieldSpellDrawsTwoWithAListedMonsterFaceUp) {
  Board board({.deck = 1});          // the opponent could not draw 2
  board.Fill(me, LOCATION_DECK, 4);  // enough for a second use
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card monster = board.Place(me, LOCATION_MZONE, kSecond, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kSecond);
  EXPECT_FALSE(board.CanActivate(field));
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(field).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
  EXPECT_FALSE(board.CanActivate(field));
}

// The Tributer makes room for a trio monster from the hand: with every Main Monster Zone full it is
// still offered. From the Graveyard it fetches the Field Spell.
TEST(SacredBeast, TheTributerSummonsATrioMonsterAndFetchesTheFieldSpell) {
  Board board;
  Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
  board.Fill(me, LOCATION_MZONE, 4);
  Card trio = board.Place(me, LOCATION_HAND, kDoubled);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 10});
  Card field = board.Place(me, LOCATION_DECK, kField);
  board.Place(me, LOCATION_DECK, kOtherField);
  board.Activate(tributer).Offering({trio}).Choose({trio}).Resolve();
  EXPECT_TRUE(trio.IsLocation(LOCATION_MZONE) && trio.IsControler(me));
  EXPECT_TRUE(tributer.IsLocation(LOCATION_GRAVE));
  board.Activate(tributer).Offering({field}).Choose({field}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(field, opponent));
  EXPECT_TRUE(tributer.IsLocation(LOCATION_REMOVED));
}

// Each of its effects is once per turn by name: second copies are then offered nothing.
TEST(SacredBeast, TheTributersEffectsAreOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kTributer);
  Card second = board.Place(me, LOCATION_MZONE, kTributer);
  board.Place(me, LOCATION_HAND, kBattler);
  board.Place(me, LOCATION_HAND, kSecond);
  Card buried = board.Place(me, LOCATION_GRAVE, kTributer);
  Card other = board.Place(me, LOCATION_GRAVE, kTributer);
  board.Place(me, LOCATION_DECK, kField);
  board.Place(me, LOCATION_DECK, kField);
  board.Activate(first).Choose(board.Place(me, LOCATION_HAND, kDoubled)).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  board.Activate(buried).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(other));
}

// The searcher reveals itself to add a Sacred Beast Trap and then discard; it gains 1000 for each
// Trap in both Graveyards, and may be Special Summoned only by a Sacred Beast card's effect.
TEST(SacredBeast, TheSearcherSearchesATrapAndCountsTheGraveyards) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SACRED_BEAST}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SACRED_BEAST}});
  board.Place(me, LOCATION_DECK, kTrap);
  Card other = board.Place(me, LOCATION_HAND);
  board.Activate(searcher).Offering({trap}).Choose({trap}).Choose({other}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SACRED_BEAST}});
  EXPECT_FALSE(board.CanActivate(searcher));

  board.Place(me, LOCATION_GRAVE, kTrap);
  board.Place(opponent, LOCATION_GRAVE, kTrap);
  board.Place(opponent, LOCATION_SZONE, kTrap);
  EXPECT_FALSE(searcher.IsCanBeSpecialSummoned(board.PlaceQuick(me).GetActivateEffect(), me));
  Card monster = board.Place(me, LOCATION_MZONE, kSearcher);
  EXPECT_EQ(monster.GetAttack(), 2000);
  EXPECT_EQ(monster.GetDefense(), 2000);
}

// Its destruction of a Spell/Trap allows no response, once per turn.
TEST(SacredBeast, TheSearcherDestroysASpellOrTrapWithoutResponse) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card set = board.Place(opponent, LOCATION_SZONE, kTrap);
  Card quick = board.PlaceQuick(opponent);
  board.Place(opponent, LOCATION_SZONE, kTrap);
  board.Activate(searcher)
      .Choose({set})
      .NotYet(quick)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, quick)
      .Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(searcher));
}

// The doubler is Special Summoned from the hand by Tributing 3 monsters; with no free Main Monster
// Zone one of them must come from one. No effect summons it.
TEST(SacredBeast, TheDoublerIsSummonedByThreeTributes) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Group two = board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanSpecialSummon(doubler));
  Card third = board.Place(me, LOCATION_MZONE);
  board.SpecialSummon(doubler).Choose({two[0], two[1], third}).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));

  Card grave = board.Place(me, LOCATION_GRAVE, kDoubler);
  EXPECT_FALSE(grave.IsCanBeSpecialSummoned(board.PlaceQuick(me).GetActivateEffect(), me,
                                            {.ignore_revive_limit = true}));
}

// From the hand it doubles the listed monster's ATK and lets it attack every opponent's monster;
// from the Graveyard it returns to the hand for a Tribute.
TEST(SacredBeast, TheDoublerDoublesTheListedMonsterAndComesBack) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card doubled = board.Place(me, LOCATION_MZONE, kDoubled);
  board.Place(me, LOCATION_MZONE, kSecond);
  Card copy = board.Place(me, LOCATION_HAND, kDoubler);
  board.Activate(doubler).Choose({doubled}).Resolve();
  EXPECT_EQ(doubled.GetAttack(), 8000);
  EXPECT_FALSE(board.CanActivate(copy));
  EXPECT_TRUE(doubled.IsHasEffect(EFFECT_ATTACK_ALL));
  EXPECT_TRUE(doubler.IsLocation(LOCATION_GRAVE));
  Card fodder = board.Place(me, LOCATION_MZONE);
  board.Activate(doubler).Choose({fodder}).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  // Once per turn by name from the Graveyard too.
  Card buried = board.Place(me, LOCATION_GRAVE, kDoubler);
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(buried));
  board.EndTurn().Resolve();
  EXPECT_EQ(doubled.GetAttack(), 4000);

  // Turned face-down before it resolves, the target gets neither, flipped or not.
  Board hidden;
  Card second = hidden.Place(me, LOCATION_HAND, kDoubler);
  Card set = hidden.Place(me, LOCATION_MZONE, kDoubled);
  hidden.Activate(second)
      .Choose({set})
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(set.GetAttack(), 4000);
  EXPECT_FALSE(set.IsHasEffect(EFFECT_ATTACK_ALL));
}

// It may be used in the Damage Step, before damage calculation.
TEST(SacredBeast, TheDoublerAnswersInTheDamageStep) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card doubled = board.Place(me, LOCATION_MZONE, kDoubled);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  Card watcher = board.PlaceTargetWatcher(me);
  board.Attack(doubled, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, doubler)
      .Choose({doubled})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 5000);
  EXPECT_EQ(Duel::GetLP(me), 8100);  // it targets
}

// The hand form may discard the caller itself and summons a Sacred Beast monster that is not Level
// 8 in face-up Defense Position; with that monster alone and nothing else to discard it is not
// offered.
TEST(SacredBeast, TheCallerSummonsFromTheHandByDiscarding) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card called = board.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 10});
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 8});
  board.Activate(caller, 0).Choose({caller}).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsPosition(POS_FACEUP_DEFENSE));
  Card again = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 10});
  EXPECT_FALSE(board.CanActivate(again, 0));  // once per turn by name

  Board alone;
  Card lone = alone.Place(me, LOCATION_HAND, kCaller);
  EXPECT_FALSE(alone.CanActivate(lone, 0));
  alone.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 4});
  alone.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(alone.CanActivate(lone, 0));
}

// The field form leaves out the card discarded for it; the Graveyard form banishes itself.
TEST(SacredBeast, TheCallerSummonsFromTheFieldAndTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card discarded = board.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 4});
  board.Activate(caller, 1).Choose({discarded}).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  // Once per turn by name.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 4});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kCaller), 1));

  Card buried = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_SACRED_BEAST}, .level = 7});
  Card second = board.Place(me, LOCATION_GRAVE, kCaller);
  board.Activate(second, 2).Offering({buried, discarded}).Choose({buried}).Resolve();
  EXPECT_TRUE(buried.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kCaller), 2));
}

// When the listed monster battles, a Trap sent from the Deck counts toward its new ATK and DEF: the
// face-up Traps on the field and in both Graveyards.
TEST(SacredBeast, TheMarkerSetsTheBattlerToTheFaceUpTraps) {
  for (bool attacks : {true, false}) {
    Board board({.turn_player = attacks ? me : opponent});
    Card marker = board.Place(me, LOCATION_SZONE, kMarker, {.position = POS_FACEUP});
    Card battler = board.Place(me, LOCATION_MZONE, kBattler);
    // The Trap comes from the Deck when the battler attacks, from the hand when it is attacked.
    Card sent = board.Place(me, attacks ? LOCATION_DECK : LOCATION_HAND, kTrap);
    board.Place(opponent, LOCATION_GRAVE, kTrap);
    board.Place(opponent, LOCATION_SZONE, kTrap, {.position = POS_FACEDOWN});  // not counted
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Play play = attacks ? board.Attack(battler, other) : board.Attack(other, battler).By(me);
    play.Respond(marker).Choose({sent}).Resolve();
    EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE)) << attacks;
    EXPECT_EQ(battler.GetAttack(), 3000);
    EXPECT_EQ(battler.GetDefense(), 3000);
  }
}

// Its ATK and DEF change only while the battler is still face-up: turned face-down meanwhile, it
// keeps its own DEF of 0 and falls to a 500 ATK attacker.
TEST(SacredBeast, TheMarkerLeavesAFaceDownBattlerAlone) {
  Board board({.turn_player = opponent});
  Card marker = board.Place(me, LOCATION_SZONE, kMarker, {.position = POS_FACEUP});
  Card battler = board.Place(me, LOCATION_MZONE, kBattler);
  Card sent = board.Place(me, LOCATION_DECK, kTrap);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, battler)
      .By(me)
      .Respond(marker)
      .Choose({sent})
      .Meanwhile([&] { Duel::ChangePosition(battler, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(battler.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// A battle that ends before damage calculation ends the marker's once-a-battle bar with it: the
// next battle may use its ATK effect again.
TEST(SacredBeast, TheMarkerServesTheNextBattleAfterOneThatEndedEarly) {
  Board board;
  Card marker = board.Place(me, LOCATION_SZONE, kMarker, {.position = POS_FACEUP});
  Card first = board.Place(me, LOCATION_MZONE, kBattler);
  Card second = board.Place(me, LOCATION_MZONE, kBattler);
  Card sent_first = board.Place(me, LOCATION_DECK, kTrap);
  Card sent_second = board.Place(me, LOCATION_DECK, kTrap);
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(first, other)
      .Respond(marker)
      .Choose({sent_first})
      .Meanwhile([&] { Duel::SendtoGrave(first, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  board.Attack(second, other).Respond(marker).Choose({sent_second}).Resolve();
  EXPECT_TRUE(sent_second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

// The battle still names a battler that an earlier link's cost moved on: sent to the Graveyard, or
// banished and put back as a new card, it is no longer in the battle, and the ATK effect is no
// longer offered for it.
TEST(SacredBeast, TheMarkerAnswersOnlyABattlerStillInTheBattle) {
  for (WhileItWaits moved :
       {kBanishedAndReturned, WhileItWaits{"sent to the Graveyard", [](Card card) {
                                             Duel::SendtoGrave(card, REASON_COST);
                                           }}}) {
    SCOPED_TRACE(moved.what);
    Board board;
    Card marker = board.Place(me, LOCATION_SZONE, kMarker, {.position = POS_FACEUP});
    Card battler = board.Place(me, LOCATION_MZONE, kBattler);
    Card sent = board.Place(me, LOCATION_DECK, kTrap);
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Quick(other, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
        .SetCountLimit(1)
        .SetCost([&](const Call& call) {
          if (!call.IsProbe()) moved.befalls(battler);
          return true;
        })
        .SetOperation({})
        .Register();
    board.Attack(battler, other).By(opponent).Respond(other).NoLongerOffering(marker).Resolve();
    EXPECT_TRUE(sent.IsLocation(LOCATION_DECK));
  }
}

// Once per turn it takes a trio monster from the Graveyard to the hand, or summons it.
TEST(SacredBeast, TheMarkerRecoversATrioMonster) {
  for (bool summon : {false, true}) {
    Board board;
    Card marker = board.Place(me, LOCATION_SZONE, kMarker, {.position = POS_FACEUP});
    Card trio = board.Place(me, LOCATION_GRAVE, kSecond);
    board.Place(me, LOCATION_GRAVE, kFourth);
    Card cost = board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_HAND);
    Play play = board.Activate(marker, 1).Choose({cost}).Offering({trio});
    if (summon) {
      play.Option(aux::Stringid(kMarker, 3)).Resolve();
    } else {
      play.Option(0).Resolve();
    }
    EXPECT_TRUE(trio.IsLocation(summon ? LOCATION_MZONE : LOCATION_HAND));
    // Once per turn for this copy only: another copy may still recover.
    board.Place(me, LOCATION_GRAVE, kDoubled);
    EXPECT_FALSE(board.CanActivate(marker, 1));
    EXPECT_TRUE(
        board.CanActivate(board.Place(me, LOCATION_SZONE, kMarker, {.position = POS_FACEUP}), 1));
  }
}

// The placer puts two copies of itself face-up from hand, Deck and Graveyard, then may reveal a
// Level 10 Sacred Beast card to place the other Field Spell.
TEST(SacredBeast, ThePlacerPlacesTwoCopiesAndTheFieldSpell) {
  Board board;
  Card placer = board.Place(me, LOCATION_SZONE, kPlacer, {.position = POS_FACEUP});
  Card from_deck = board.Place(me, LOCATION_DECK, kPlacer);
  Card from_grave = board.Place(me, LOCATION_GRAVE, kPlacer);
  Card revealed = board.Place(me, LOCATION_HAND, kBattler);
  Card field = board.Place(me, LOCATION_DECK, kOtherField);
  board.Activate(placer).Yes().Resolve();
  for (Card copy : {from_deck, from_grave}) {
    EXPECT_TRUE(copy.IsLocation(LOCATION_SZONE) && copy.IsFaceup() && copy.IsControler(me));
  }
  EXPECT_TRUE(board.WasShown(revealed, opponent));
  EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 1);
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE) && field.IsControler(me));
  // Once per turn by name.
  board.Place(me, LOCATION_DECK, kPlacer);
  board.Place(me, LOCATION_DECK, kPlacer);
  EXPECT_FALSE(board.CanActivate(from_deck));

  Board few;
  Card lone = few.Place(me, LOCATION_SZONE, kPlacer, {.position = POS_FACEUP});
  few.Place(me, LOCATION_HAND, kPlacer);
  EXPECT_FALSE(few.CanActivate(lone));
  // Two copies need two free Spell & Trap Zones: exactly two will do, one will not.
  for (auto [taken, offered] : {std::pair(2, true), {3, false}}) {
    Board board;
    Card placer = board.Place(me, LOCATION_SZONE, kPlacer, {.position = POS_FACEUP});
    board.Place(me, LOCATION_DECK, kPlacer);
    board.Place(me, LOCATION_GRAVE, kPlacer);
    board.Fill(me, LOCATION_SZONE, taken, kTrap);
    EXPECT_EQ(board.CanActivate(placer), offered) << taken;
  }
}

// From the Graveyard it returns to the hand in the End Phase of the opponent's turn only.
TEST(SacredBeast, ThePlacerReturnsInTheOpponentsEndPhase) {
  Board board;
  Card placer = board.Place(me, LOCATION_GRAVE, kPlacer);
  Card copy = board.Place(me, LOCATION_GRAVE, kPlacer);
  board.EndTurn().NeverOffering(placer).Resolve();
  board.EndTurn().By(me).Trigger(placer).NoLongerOffering(copy).Resolve();
  EXPECT_TRUE(placer.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));  // once per turn by name
}

// The searched Trap is declared for no player, the discard for the searcher's player: here the
// opponent.
TEST(SacredBeast, TheSearchersTrapIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SACRED_BEAST}});
  board.Place(opponent, LOCATION_HAND);
  board.Activate(searcher)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        ExpectDeclaredFrom(1, CATEGORY_HANDES, 1, opponent, LOCATION_NONE);
      })
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

// What the tributer, the caller and the marker summon or take is chosen at resolution and declared
// for no player: here they are the opponent's.
TEST(SacredBeast, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto declared = [](Category category, Location places) {
    return [=] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card tributer = board.Place(opponent, LOCATION_MZONE, kTributer);
    board.Place(opponent, LOCATION_HAND, kDoubled);
    board.Place(opponent, LOCATION_DECK, kField);
    board.Activate(tributer)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND))
        .ChooseAny()
        .Resolve();
    board.Activate(tributer)
        .Inspect(declared(CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 10});
    board.Activate(caller, 0)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND);
          ExpectDeclaredFrom(1, CATEGORY_HANDES, 1, PLAYER_1, LOCATION_NONE);
        })
        .Choose({caller})
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    Card discarded =
        board.Place(opponent, LOCATION_HAND, {.setcodes = {SET_SACRED_BEAST}, .level = 4});
    board.Place(opponent, LOCATION_GRAVE, {.setcodes = {SET_SACRED_BEAST}, .level = 7});
    board.Activate(caller, 1)
        .Choose({discarded})
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_GRAVE))
        .ChooseAny()
        .Resolve();
    Card second = board.Place(opponent, LOCATION_GRAVE, kCaller);
    board.Activate(second, 2)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE))
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card marker = board.Place(opponent, LOCATION_SZONE, kMarker, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_GRAVE, kSecond);
  Card cost = board.Place(opponent, LOCATION_HAND);
  board.Activate(marker, 1)
      .Choose({cost})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_LEAVE_GRAVE, 1, PLAYER_0, LOCATION_GRAVE);
        for (Category category : {CATEGORY_TOHAND, CATEGORY_SPECIAL_SUMMON}) {
          std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, category);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                    std::tuple(1, PLAYER_0, LOCATION_GRAVE));
        }
      })
      .ChooseAny()
      .Option(0)
      .Resolve();
}

}  // namespace
