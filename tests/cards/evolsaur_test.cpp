/*
 * Plays short scripted duels and checks what the cards behind these passcodes do when they are
 * summoned, destroyed, attacked or activated. A typical test places cards, starts one play,
 * scripts the answers in the order the duel asks for them, and calls Resolve before it reads any
 * card's state. Much turns on the number added to SUMMON_TYPE_SPECIAL: the tests treat 150 to 179
 * as inside the band, while 180, 181 and 0 lie outside it. The breaker and the defender react to
 * that number, so the summon type set by one card decides what another may do. Every board is
 * local to its block or loop pass, so once-per-turn limits never leak between cases.
 */
#include "board.h"
#include "summon_kinds.h"

namespace {

// kTrap is the card under test that gets activated from the Spell & Trap Zone, while local
// variables called trap are plain opposing cards that serve as the breaker's victim. kFieldCard
// and kTrapCard are the cards the setter can take from the Deck.
constexpr Passcode kTributer = 13046291, kSetter = 15171722, kDefender = 16480084,
                   kBreaker = 17045014, kAvenger = 20855340, kCaller = 23234094, kTrap = 24362891,
                   kHerald = 28877602, kFieldCard = 93504463, kTrapCard = 74100225;

const Plain kReptile = {.race = RACE_REPTILE};
// It carries no Evolsaur setcode. That makes it a valid pick where a FIRE Dinosaur is wanted and a
// decoy where an Evolsaur is wanted. Level 6 is accepted by the tributer, while a Level 7 monster
// is left out of its offer below.
const Plain kFireDinosaur = {.attribute = ATTRIBUTE_FIRE, .race = RACE_DINOSAUR, .level = 6};

// The breaker shows whether a summon was in the band: it then destroys the opponent's Set card.
TEST(Evolsaur, OnlyTheEvoltilesSummonsGiveTheBreakerItsEffect) {
  {
    Board board;
    Card herald = board.Place(me, LOCATION_HAND, kHerald);
    Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.Summon(herald).Trigger(herald).Resolve();
    // 152 lies inside the band, which is why the opposing Trap is gone in the next check although
    // no choice was scripted for it.
    EXPECT_EQ(breaker.GetSummonType(), SUMMON_TYPE_SPECIAL + 152);
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    // No type is given, so this summon is outside the band. The breaker arrives just as before and
    // the Trap survives.
    board.SummonByEffect(breaker).Resolve();
    EXPECT_TRUE(trap.IsOnField());
  }
  {  // in the band with nothing to destroy: the forced trigger still resolves
    Board board;
    Card herald = board.Place(me, LOCATION_HAND, kHerald);
    Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
    // The only Trap is on the breaker's own side, so this also shows that the effect does not fall
    // back on its controller's cards.
    Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.Summon(herald).Trigger(herald).Forced(breaker).Resolve();
    EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(mine.IsOnField());
  }
}

TEST(Evolsaur, TheHeraldsSummonCanBeDeclinedAndTakesOnlyAnEvolsaur) {
  Board board;
  Card herald = board.Place(me, LOCATION_HAND, kHerald);
  board.Place(me, LOCATION_HAND, kFireDinosaur);
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  // Declining leaves the breaker in the hand, which shows that the trigger is optional even with a
  // legal monster to summon.
  board.Summon(herald).Decline(herald).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_HAND));

  Board other;
  Card second = other.Place(me, LOCATION_HAND, kHerald);
  // The hand now holds only a Dinosaur without the setcode, so the herald has no legal monster and
  // its trigger must not be offered at all.
  other.Place(me, LOCATION_HAND, kFireDinosaur);
  other.Summon(second).NeverOffering(second).Resolve();
}

TEST(Evolsaur, TheAvengerAnswersOnlyItsOwnDestruction) {
  {
    Board board;
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
    Card defender = board.Place(me, LOCATION_HAND, kDefender);
    // The opponent does the destroying and the avenger's controller answers. The declaration test
    // at the end runs the same play with both players swapped.
    board.Destroy(opponent, avenger).By(me).Trigger(avenger).Resolve();
    EXPECT_EQ(defender.GetSummonType(), SUMMON_TYPE_SPECIAL + 153);
    // The summon with 153 is inside the band, so the defender adds 500 to its 1700 and stands at
    // 2200.
    EXPECT_EQ(defender.GetDefense(), 1700 + 500);
  }
  {  // destroyed in the middle of a resolution, with more done after it
    Board board;
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
    Card defender = board.Place(me, LOCATION_HAND, kDefender);
    Card other = board.Place(opponent, LOCATION_MZONE);
    // A trigger that can miss its timing would be lost here, because the destruction is not the
    // last thing to happen. The avenger must still be offered its summon.
    board.DestroyAmidEffect(opponent, avenger, other).Trigger(avenger).Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
  }
  {  // sent to the Graveyard without being destroyed
    Board board;
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
    // A legal defender waits in the hand, so the missing offer comes from how the avenger left the
    // field and not from a lack of targets.
    board.Place(me, LOCATION_HAND, kDefender);
    board.SendToGrave(me, avenger).NeverOffering(avenger).Resolve();
  }
}

TEST(Evolsaur, TheDefenderSearchesAnEvoltileOnlyWhenSummonedInTheBand) {
  // 150 and 179 are the two ends of the band, 180 is the first number past it, and 0 is a summon
  // with no special number.
  for (int type : {150, 179, 180, 0}) {
    SCOPED_TRACE(type);
    bool in_band = type == 150 || type == 179;
    // The opponent must be the turn player, since its monster attacks later in the same turn.
    Board board({.turn_player = opponent});
    Card defender = board.Place(me, LOCATION_HAND, kDefender);
    Card evoltile = board.Place(me, LOCATION_DECK, kHerald);
    // This card shares the Deck with the herald but has the Evolsaur setcode. The search must take
    // the herald without asking for a choice.
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_EVOLSAUR}});
    // The type is passed as the bare number, whereas GetSummonType in the tests above reports it
    // with SUMMON_TYPE_SPECIAL added.
    board.SummonByEffect(defender, {.type = static_cast<SummonType>(type)}).Resolve();
    EXPECT_EQ(defender.GetDefense(), in_band ? 2200 : 1700);
    // 3000 exceeds both 2200 and 1700, so the gain cannot save the defender and the destruction
    // happens in every pass.
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (in_band) {
      board.Attack(attacker, defender).Trigger(defender).Resolve();
      EXPECT_TRUE(evoltile.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(board.WasShown(evoltile, opponent));
    } else {
      board.Attack(attacker, defender).NeverOffering(defender).Resolve();
      // Confirms that the defender really was destroyed. Without this check the absent offer could
      // simply mean that nothing had happened to it.
      EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Turned face-down before its gain resolves, it gains nothing, and has none once flipped again.
TEST(Evolsaur, TheDefenderTurnedFaceDownFirstGainsNoDefense) {
  Board board;
  Card defender = board.Place(me, LOCATION_HAND, kDefender);
  Card flipper = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [defender] {
                                    Duel::ChangePosition(defender, POS_FACEDOWN_DEFENSE);
                                  }});
  // 152 is inside the band, so the gain would bring 2200 if nothing interfered. The condition in
  // RespondWhen holds back the flipper until the defender is on the field; earlier there would be
  // nothing to turn face-down.
  board.SummonByEffect(defender, {.type = static_cast<SummonType>(152)})
      .RespondWhen([defender] { return defender.IsOnField(); }, flipper)
      .Resolve();
  // Proves that the flipper took effect, so that the 1700 below is not merely the value of a gain
  // that had not been tried.
  EXPECT_TRUE(defender.IsFacedown());
  board.ChangePosition(me, defender, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_EQ(defender.GetDefense(), 1700);
}

TEST(Evolsaur, TheTributerSummonsAFireDinosaurWhoseOwnSummonIsOutsideTheBand) {
  Board board;
  Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
  Card reptile = board.Place(me, LOCATION_MZONE, kReptile);
  board.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR});  // not a Reptile: never a Tribute
  Card discard = board.Place(me, LOCATION_HAND);
  Card caller = board.Place(me, LOCATION_DECK, kCaller);
  // One Level above the accepted 6, and the next card has the wrong attribute. Each fails a single
  // condition, and the exact list in Offering shows that both are left out.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_DINOSAUR, .level = 7});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_DINOSAUR, .level = 4});
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // The answers follow the order of play: the Tribute and the discard come first as costs, then
  // the monster from the Deck, and last the caller's own trigger, which brings the breaker from
  // the hand.
  board.Activate(tributer)
      .Choose(reptile)
      .Choose(discard)
      .Offering({caller})
      .Choose(caller)
      .Trigger(caller)
      .Choose(breaker)
      .Resolve();
  EXPECT_TRUE(reptile.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(caller.GetSummonType(), SUMMON_TYPE_SPECIAL + 151);
  // The caller summons with 181, past the end of the band, even though it was itself summoned with
  // 151. The number belongs to each summon and is not handed on.
  EXPECT_EQ(breaker.GetSummonType(), SUMMON_TYPE_SPECIAL + 181);
  EXPECT_TRUE(trap.IsOnField());  // the breaker's summon was outside the band

  Card second = board.Place(me, LOCATION_MZONE, kTributer);
  // The hand and the Deck are restocked, so the refusal below does not come from an empty hand or
  // a Deck without a target.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, kCaller);
  // Both the copy that was used and the fresh one must be refused; either one being usable fails
  // the check.
  EXPECT_FALSE(board.CanActivate(tributer) || board.CanActivate(second));
}

TEST(Evolsaur, WithTheZonesFullOnlyYourOwnReptileInAMainZoneIsTributed) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own);
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_DECK, kBreaker);
    Card extra = board.Place(me, LOCATION_EMZONE, kReptile);
    // With the Reptile added further down, 4 fillers make five Main Monster Zones in use. The
    // other case reaches five with fillers alone, leaving the Extra Monster Zone's Reptile as the
    // only one.
    board.Fill(me, LOCATION_MZONE, own ? 4 : 5);
    if (!own) {
      // A Reptile in the Extra Monster Zone cannot free a Main Monster Zone.
      EXPECT_FALSE(board.CanActivate(spell));
      continue;
    }
    Card reptile = board.Place(me, LOCATION_MZONE, kReptile);
    // Offering lists one card, so the Reptile in the Extra Monster Zone is refused as a Tribute
    // even when the activation itself is legal.
    board.Activate(spell).Offering({reptile}).Choose(reptile).Resolve();
    EXPECT_TRUE(extra.IsOnField());
    EXPECT_TRUE(reptile.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Evolsaur, TheTrapSummonsAnEvolsaurFromTheDeckOutsideTheBand) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kTrap);
  Card reptile = board.Place(me, LOCATION_MZONE, kReptile);
  Card breaker = board.Place(me, LOCATION_DECK, kBreaker);
  board.Place(me, LOCATION_DECK, kFireDinosaur);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // Only the Tribute is scripted. The breaker is the single Evolsaur in the Deck, as the FIRE
  // Dinosaur lacks the setcode.
  board.Activate(spell).Choose(reptile).Resolve();
  EXPECT_TRUE(reptile.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsOnField());

  Board none;
  Card other = none.Place(me, LOCATION_SZONE, kTrap);
  // A Dinosaur cannot be Tributed, so the card stays unusable although a legal Evolsaur waits in
  // the Deck.
  none.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR});
  none.Place(me, LOCATION_DECK, kBreaker);
  EXPECT_FALSE(none.CanActivate(other));
}

TEST(Evolsaur, TheSetterSetsANamedCardOnceATurn) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card named = board.Place(me, LOCATION_DECK, kTrapCard);
  // This second legal card stays in the Deck after the first is set. The later setter therefore
  // still has something to take, and only the turn limit can keep it from being offered.
  board.Place(me, LOCATION_DECK, kFieldCard);
  board.Summon(setter).Trigger(setter).Choose(named).Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(named.IsFacedown());
  Card second = board.Place(me, LOCATION_HAND, kSetter);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  Board other;
  Card declined = other.Place(me, LOCATION_HAND, kSetter);
  Card kept = other.Place(me, LOCATION_DECK, kFieldCard);
  other.Summon(declined).Decline(declined).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

// Who summoned the setter decides whether it may send a card.
// A Pendulum Summon has no summoning effect, even between FIRE Scales.
TEST(Evolsaur, TheSetterSendsOnlyIfNormalSummonedOrBroughtOutByAFireMonster) {
  // One row per way of summoning the setter. The text in how only labels a failing row, and
  // offered is the expected answer of CanActivate.
  struct Case {
    const char* how;
    SummonKind kind;
    Plain summoner;
    bool offered;
  };
  const Plain fire = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_FIRE};
  // The first two rows differ only in attribute. The first and last share the same FIRE monster
  // but differ in the kind of summon, so neither the monster nor the effect is enough alone.
  for (const Case& row : {Case{"fire monster", SummonKind::kEffect, fire, true},
                          Case{"water monster",
                               SummonKind::kEffect,
                               {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER},
                               false},
                          Case{"spell", SummonKind::kEffect, {.type = TYPE_SPELL}, false},
                          Case{"fire scales", SummonKind::kPendulum, fire, false}}) {
    SCOPED_TRACE(row.how);
    Board board;
    Card setter = board.Place(me, LOCATION_HAND, kSetter);
    // Every row has a card that could be sent, so the answers can differ only through the summon.
    board.Place(me, LOCATION_DECK, kFireDinosaur);
    LaySummon(board, row.kind, row.summoner, me, setter).play.Resolve();
    EXPECT_EQ(board.CanActivate(setter), row.offered);
  }
}

TEST(Evolsaur, TheSetterGivesTwoMonstersTheSentMonstersLevelAndType) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card sent = board.Place(me, LOCATION_DECK, kFireDinosaur);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_DINOSAUR});
  // No card that the setter could set is in the Deck, so no trigger has to be answered. The Normal
  // Summon is what opens the sending effect used below.
  board.Summon(setter).Resolve();
  // Already a Dinosaur but Level 3, so it needs a new Level and no new type. The three monsters
  // after it must be left out of the offer: one has nothing to change, one has no Level and one is
  // face-down.
  Card level_only = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 3});
  board.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 6});  // already alike
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});       // no Level
  board.Place(me, LOCATION_MZONE, {.level = 4}, {.position = POS_FACEDOWN_DEFENSE});
  // The sending comes first, because the sent monster supplies the Level and type. Yes then
  // accepts the optional second part.
  board.Activate(setter)
      .Choose(sent)
      .Yes()
      .Offering({setter, level_only})
      .Choose({setter, level_only})
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(setter.GetLevel(), 6);
  EXPECT_TRUE(setter.IsRace(RACE_DINOSAUR));
  EXPECT_EQ(level_only.GetLevel(), 6);
  EXPECT_TRUE(level_only.IsRace(RACE_DINOSAUR));
  // An empty Effect means that no type change was laid on it. Checking IsRace alone could not tell
  // this from a needless change to the same type.
  EXPECT_EQ(level_only.IsHasEffect(EFFECT_CHANGE_RACE), Effect());
  EXPECT_FALSE(board.CanActivate(setter));
}

TEST(Evolsaur, TheTributerAttachesFromTheGraveyardToADragonXyzWithoutMaterial) {
  Board board;
  Card tributer = board.Place(me, LOCATION_GRAVE, kTributer);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .race = RACE_DRAGON});
  Card reptile = board.Place(me, LOCATION_HAND, kReptile);
  // The twin copies the code of the Reptile in the hand. Once the hand copy is attached, this one
  // must be left in the Graveyard.
  Card twin = board.Place(me, LOCATION_GRAVE, {.code = reptile.GetCode(), .race = RACE_REPTILE});
  Card dinosaur = board.Place(me, LOCATION_GRAVE, kFireDinosaur);
  // The two materials come from different places, one from the hand and one from the Graveyard,
  // and the tributer itself is banished.
  board.Activate(tributer).Choose({reptile, dinosaur}).Resolve();
  EXPECT_TRUE(tributer.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));

  // Alone in the Graveyard it can still pay, and then finds nothing to attach.
  Board alone;
  Card only = alone.Place(me, LOCATION_GRAVE, kTributer);
  Card bare = alone.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .race = RACE_DRAGON});
  // A Warrior Xyz is no legal target, so the Dragon is the only one and no choice needs scripting.
  alone.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .race = RACE_WARRIOR});
  alone.Activate(only).Resolve();
  EXPECT_TRUE(only.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(bare.GetOverlayCount(), 0);
}

TEST(Evolsaur, TheTributersAttachStopsWhenTheXyzWasTurnedFaceDown) {
  Board board;
  Card tributer = board.Place(me, LOCATION_GRAVE, kTributer);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .race = RACE_DRAGON});
  // Gives the effect something to attach, so that the count of 0 can only come from the Xyz
  // monster being face-down.
  board.Place(me, LOCATION_HAND, kReptile);
  // Meanwhile turns the Xyz monster between activation and resolution: it was legal when chosen
  // and no longer is when the effect looks again.
  board.Activate(tributer)
      .Meanwhile([xyz] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
}

// The Tributer's summon from the Deck is declared for no player: here it is the opponent's.
TEST(Evolsaur, TheTributersSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card tributer = board.Place(opponent, LOCATION_MZONE, kTributer);
  Card reptile = board.Place(opponent, LOCATION_MZONE, kReptile);
  Card discard = board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_DECK, kFireDinosaur);
  // Tribute and discard are paid on activation, so they are answered before Inspect looks at what
  // was declared.
  board.Activate(tributer)
      .Choose(reptile)
      .Choose(discard)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace

// What is summoned, searched or sent at resolution is declared for no player, whoever uses the
// card: here its user is the opponent.
TEST(Evolsaur, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the herald's summon from the hand");
    Board board({.turn_player = opponent});
    Card herald = board.Place(opponent, LOCATION_HAND, kHerald);
    board.Place(opponent, LOCATION_HAND, kBreaker);
    // Inspect follows the trigger and precedes the resolution, when the declaration stands but the
    // breaker has not yet been picked.
    board.Summon(herald)
        .Trigger(herald)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the avenger's summon from the hand");
    Board board;
    Card avenger = board.Place(opponent, LOCATION_MZONE, kAvenger);
    board.Place(opponent, LOCATION_HAND, kDefender);
    board.Destroy(me, avenger)
        .By(opponent)
        .Trigger(avenger)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the defender's search");
    Board board;
    Card defender = board.Place(opponent, LOCATION_HAND, kDefender);
    board.Place(opponent, LOCATION_DECK, kHerald);
    // 150 is inside the band; with a number outside it the defender would have no search to
    // declare.
    board.SummonByEffect(defender, {.type = static_cast<SummonType>(150)}).Resolve();
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, defender)
        .Trigger(defender)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the setter's sending");
    Board board({.turn_player = opponent});
    Card setter = board.Place(opponent, LOCATION_HAND, kSetter);
    Card sent = board.Place(opponent, LOCATION_DECK, kFireDinosaur);
    board.Summon(setter).Resolve();
    // Inspect stands before Choose because the card to send is picked only at resolution. With the
    // trap below the order is reversed, since its Tribute is paid on activation.
    board.Activate(setter)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(sent)
        .Resolve();
  }
  {
    SCOPED_TRACE("the trap's call");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_SZONE, kTrap);
    board.Place(opponent, LOCATION_DECK, kBreaker);
    Card reptile = board.Place(opponent, LOCATION_MZONE, kReptile);
    board.Activate(spell)
        .Choose(reptile)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}
