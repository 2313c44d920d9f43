/*
 * Plays out the effects of six cards on a simulated duel and checks what each play leaves behind.
 * A test builds a Board, places cards for both players, then starts an activation, attack,
 * destruction, summon or turn end, which gives back a Play. The steps chained onto the Play stand
 * in the order the duel reaches them, and Resolve ends every chain. Expectations then read the
 * Card handles and Duel's queries, which take no board argument. Loops build a new Board for each
 * case, and extra cards that fail one condition show what a filter leaves out.
 */
#include "board.h"

namespace {

// Cards placed by passcode are the ones whose own effects are under test. Supporting cards are
// mostly Plain values that state just the type, set code, level, ATK or scale a filter looks at.
constexpr Passcode kLink = 2368215, kCasting = 13662809, kStar = 15308295, kCurtain = 23784496;
constexpr Passcode kBruiser = 24907044, kUsher = 25629622;
// Has the set code but is no Pendulum, so it counts as an Actor on the field and also serves as
// the near miss where a Pendulum is required.
const Plain kActor = {.type = TYPE_EFFECT, .setcodes = {SET_ABYSS_ACTOR}};
const Plain kPendulum = {
    .type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ABYSS_ACTOR}, .scale = 2};
const Plain kScript = {.type = TYPE_SPELL, .setcodes = {SET_ABYSS_SCRIPT}};
// A Pendulum placed in the Extra Deck without this lies face-down there and does not meet the
// conditions that ask for a face-up one.
constexpr Lying kFaceupExtra = {.position = POS_FACEUP};

// A face-up Trap of the opponent's whose effect can be used only to begin a chain, or only to
// answer one.
Card QuickTrap(Board& board, bool answers) {
  Card card = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // The condition compares "a chain exists" with the flag: with answers true the Trap is usable at
  // chain length 1 or more, with false only at 0. The 100 LP it gains lets a test tell from the
  // opponent's total, 8100, that it resolved.
  Quick(card, LOCATION_SZONE)
      .SetCondition([answers](const Call&) { return (Duel::GetCurrentChain() > 0) == answers; })
      .Does(action::Recover(100))
      .Register();
  return card;
}

// ---- The Abyss Script Spells

TEST(AbyssActor, TheCastingDestroysUpToOneCardForEachNameOnStage) {
  // Two different names stand in Attack Position, so up to two cards may go. The opponent has
  // three cards, which makes it a real choice of two.
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCasting);
  board.Place(me, LOCATION_MZONE, kBruiser);
  board.Place(me, LOCATION_MZONE, kUsher);
  Card first = board.Place(opponent, LOCATION_MZONE, {});
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(spell).Choose({first, second}).Resolve();
  EXPECT_FALSE(first.IsOnField());
  EXPECT_FALSE(second.IsOnField());
}

TEST(AbyssActor, TheCastingCountsOnlyFaceupAttackPositionActors) {
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEDOWN_DEFENSE}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kActor, {.position = position});
    board.Place(me, LOCATION_MZONE, {});
    board.Place(opponent, LOCATION_MZONE, {});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCasting)));
  }
}

TEST(AbyssActor, ALeadOfLevelSevenKeepsTheOpponentFromAnswering) {
  // Seven is the lowest level that shuts the opponent out and six sits just below it. The
  // destruction itself happens in both cases.
  for (int level : {7, 6}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kCasting);
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_EFFECT, .setcodes = {SET_ABYSS_ACTOR}, .level = level});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {});
    // The Trap has to be one that answers, since it is to be used while the casting is already on
    // the chain.
    Card quick = QuickTrap(board, /*answers=*/true);
    Play play = board.Activate(spell).Choose({theirs});
    if (level == 7) {
      play.NeverOffering(quick).Resolve();
    } else {
      play.Respond(quick).Resolve();
    }
    EXPECT_FALSE(theirs.IsOnField());
  }
}

TEST(AbyssActor, ASetCastingDestroyedByTheOpponentSearchesTwoNames) {
  Board board;
  // A Spell put in this zone with no position counts as Set, which the trigger needs.
  Card spell = board.Place(me, LOCATION_SZONE, kCasting);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  Card actor = board.Place(me, LOCATION_DECK, kBruiser);
  // A second copy of a name already taken, and further down a Trap with the Script set code. The
  // final hand count of 2 shows that neither came along.
  board.Place(me, LOCATION_DECK, kBruiser);
  Card script = board.Place(me, LOCATION_DECK, kCurtain);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_ABYSS_SCRIPT}});
  board.Destroy(opponent, spell).Trigger(spell).Choose({actor, script}).Resolve();
  EXPECT_TRUE(actor.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(script.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(script, opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

// The search is declared as 1 card from the Deck for no player, whoever set the casting: here the
// opponent did.
TEST(AbyssActor, TheCastingsSearchIsDeclaredForNoPlayer) {
  Board board;
  Card spell = board.Place(opponent, LOCATION_SZONE, kCasting);
  board.Place(opponent, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  board.Place(opponent, LOCATION_DECK, kBruiser);
  // The declaration belongs to the chain link, so it is checked in Inspect, ahead of Resolve.
  board.Destroy(me, spell)
      .Trigger(spell)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

TEST(AbyssActor, WithOneNameInTheDeckTheCastingSearchesOne) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kCasting);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  Card actor = board.Place(me, LOCATION_DECK, kBruiser);
  // Two cards but a single name: the search takes 1, not 2, because the cards it adds must differ
  // in name.
  board.Place(me, LOCATION_DECK, kBruiser);
  board.Destroy(opponent, spell).Trigger(spell).Choose({actor}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// The trigger of both Spells needs a Set card of yours that the opponent's effect destroyed on the
// field while a face-up Abyss Actor Pendulum monster is in your Extra Deck.
struct Destruction {
  const char* name;
  Player by;
  Location from;
  Plain extra;
  // Left empty, the Extra Deck card is face-down and the trigger must stay silent.
  Lying extra_lying;
  // Whether the destroyed Spell gets to trigger.
  bool offered;
};

// Each row after the first changes one condition of the first, so a failing row points at the
// condition that is no longer checked.
const Destruction kDestructions[] = {
    {"set, by the opponent", opponent, LOCATION_SZONE, kPendulum, kFaceupExtra, true},
    {"by my own effect", me, LOCATION_SZONE, kPendulum, kFaceupExtra, false},
    {"from the hand", opponent, LOCATION_HAND, kPendulum, kFaceupExtra, false},
    {"face-down Pendulum in the Extra Deck", opponent, LOCATION_SZONE, kPendulum, {}, false},
    {"a Pendulum of no family",
     opponent,
     LOCATION_SZONE,
     {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 2},
     kFaceupExtra,
     false},
};

TEST(AbyssActor, TheSpellsAnswerOnlyTheOpponentsDestructionOfASetCard) {
  for (Passcode code : {kCasting, kCurtain}) {
    for (const Destruction& d : kDestructions) {
      SCOPED_TRACE(std::string(d.name) + " " + std::to_string(code));
      Board board;
      Card spell = board.Place(me, d.from, code);
      board.Place(me, LOCATION_EXTRA, d.extra, d.extra_lying);
      // Gives the casting something to search for, so an empty hand in the refused rows is not due
      // to an empty Deck.
      board.Place(me, LOCATION_DECK, kBruiser);
      Play play = board.Destroy(d.by, spell);
      if (d.offered) {
        play.Trigger(spell).Resolve();
        // A lower bound, because the two Spells fill the hand differently: the casting adds cards
        // from the Deck by name while the curtain draws towards five.
        EXPECT_GE(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
      } else {
        play.Resolve();
        // Zero also holds for the row that starts in the hand, since the Spell itself has been
        // destroyed and left it.
        EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
      }
    }
  }
}

TEST(AbyssActor, TheCastingIsNotAnsweredOnceFaceup) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCasting);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  board.Place(me, LOCATION_MZONE, kActor);
  board.Place(me, LOCATION_DECK, kBruiser);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  Card breaker =
      board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_SZONE)));
  // The first Choose picks the casting's target, the second the breaker's. The breaker is the
  // later link and resolves first, so the casting is destroyed on the field while face-up, and no
  // search follows.
  board.Activate(spell).Choose({theirs}).Respond(breaker).Choose({spell}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(AbyssActor, TheCurtainGainsFiveHundredForEachFaceupActorAtResolution) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCurtain);
  // One Actor counts at activation; the face-down one and the monster without the set code do not.
  // The Special Summon before resolution makes it two, and 2 x 500 brings 8000 LP to 9000.
  board.Place(me, LOCATION_MZONE, kActor);
  board.Place(me, LOCATION_MZONE, kActor, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {});
  Card later = board.Place(me, LOCATION_HAND, kActor);
  board.Activate(spell).Meanwhile([&] { Duel::SpecialSummon(later, me); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
  // Two face-up Actors are still there, so it is the earlier use this turn that stops the second
  // copy.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCurtain)));
}

TEST(AbyssActor, TheCurtainNeedsAnActor) {
  Board board;
  board.Place(me, LOCATION_MZONE, {});
  // An Actor on the opponent's side does not help; the condition looks at my own field.
  board.Place(opponent, LOCATION_MZONE, kActor);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCurtain)));
}

TEST(AbyssActor, TheCurtainDrawsUpToFiveOncePerTurn) {
  Board board({.deck = 10});
  Card spell = board.Place(me, LOCATION_SZONE, kCurtain);
  Card copy = board.Place(me, LOCATION_SZONE, kCurtain);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  // With 2 in hand the effect draws 3 to reach 5. Both copies are destroyed together, yet only one
  // trigger is used.
  board.Fill(me, LOCATION_HAND, 2, {});
  board.Destroy(opponent, Group::FromCards({spell, copy})).Trigger(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 5);
}

TEST(AbyssActor, TheCurtainDrawsNothingWithAFullHand) {
  Board board({.deck = 10});
  Card spell = board.Place(me, LOCATION_SZONE, kCurtain);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  board.Fill(me, LOCATION_HAND, 4, {});
  board.Destroy(opponent, spell)
      .Trigger(spell)
      .Meanwhile([&] { Duel::Draw(me, 1, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 5);
  Card other = board.Place(me, LOCATION_SZONE, kCurtain);
  // With five cards already in hand, this destruction is played out with no Trigger step.
  board.Destroy(opponent, other).Resolve();
}

// ---- The Pendulum monsters

TEST(AbyssActor, TheStarSwapsAnActorForTheOpponentsMonsterAndLeaves) {
  Board board;
  Card star = board.Place(me, LOCATION_PZONE, kStar);
  Card copy = board.Place(me, LOCATION_PZONE, kStar);
  Card actor = board.Place(me, LOCATION_MZONE, kPendulum);
  // The second Pendulum Actor and the opponent's second monster make both picks real choices. My
  // own monster is chosen first, then the opponent's.
  board.Place(me, LOCATION_MZONE, kPendulum);
  board.Place(me, LOCATION_MZONE, kActor);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(star).Choose({actor}).Choose({theirs}).Resolve();
  EXPECT_TRUE(actor.IsControler(opponent));
  EXPECT_TRUE(theirs.IsControler(me));
  EXPECT_TRUE(star.IsLocation(LOCATION_EXTRA));
  // A Pendulum Actor and opposing monsters remain, so the copy lacks no target; the use of the
  // first Star blocks it.
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn by name";
}

TEST(AbyssActor, TheStarSwapsNothingWhenATargetLeft) {
  Board board;
  Card star = board.Place(me, LOCATION_PZONE, kStar);
  Card actor = board.Place(me, LOCATION_MZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // The swap needs both targets. With one gone neither monster changes sides, and the Star stays
  // in its zone, so it leaves only after a swap that took place. No Choose is listed because each
  // side has a single candidate.
  board.Activate(star).Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(actor.IsControler(me));
  EXPECT_TRUE(star.IsLocation(LOCATION_PZONE));
}

TEST(AbyssActor, TheStarSwapsNothingOnceItLeftThePendulumZone) {
  Board board;
  Card star = board.Place(me, LOCATION_PZONE, kStar);
  Card actor = board.Place(me, LOCATION_MZONE, kPendulum);
  board.Place(opponent, LOCATION_MZONE, {});
  // The effect depends on the Star still being in the Pendulum Zone when it resolves, even though
  // both targets are in place.
  board.Activate(star).Meanwhile([&] { Duel::Destroy(star, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(actor.IsControler(me));
}

TEST(AbyssActor, TheStarNeedsAFaceupActorPendulum) {
  // One monster has the set code without being a Pendulum, the other is a Pendulum without the set
  // code. Beside them lies a face-down card that would qualify if it were face-up.
  for (Plain mine : {kActor, Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 2}}) {
    Board board;
    Card star = board.Place(me, LOCATION_PZONE, kStar);
    board.Place(me, LOCATION_MZONE, mine);
    board.Place(me, LOCATION_MZONE, kPendulum, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, {});
    EXPECT_FALSE(board.CanActivate(star));
  }
}

TEST(AbyssActor, TheStarShieldsItsControllerAndChangesHandsEachStandbyPhase) {
  Board board;
  Card star = board.Place(me, LOCATION_MZONE, kStar);
  // The Star attacks a monster with 2000 ATK, and my LP must still be 8000 afterwards.
  board.Attack(star, board.Place(opponent, LOCATION_MZONE, {.attack = 2000})).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Card fresh = board.Place(me, LOCATION_MZONE, kStar);
  // Each EndTurn runs into the next player's Standby Phase. The first is the opponent's and the
  // Star stays; the second is mine and it goes over; the third is the opponent's, who controls it
  // by then, and it comes back. It moves only in its current controller's Standby Phase.
  board.EndTurn().Resolve();
  EXPECT_TRUE(fresh.IsControler(me)) << "the opponent's Standby Phase";
  board.EndTurn().Resolve();
  EXPECT_TRUE(fresh.IsControler(opponent));
  board.EndTurn().Resolve();
  EXPECT_TRUE(fresh.IsControler(me));
}

TEST(AbyssActor, TheStarStaysWhenTurnedFacedownBeforeItChangesHands) {
  // The opponent starts as turn player so that a single EndTurn reaches my Standby Phase, where
  // the trigger goes on the chain before the Star is turned face-down.
  Board board({.turn_player = opponent});
  Card star = board.Place(me, LOCATION_MZONE, kStar);
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(star, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_TRUE(star.IsControler(me));
}

TEST(AbyssActor, TheStarsOwnerMayDestroyASetScriptOfTheirOwnWhenItChangesHands) {
  Board board;
  Card star = board.Place(me, LOCATION_MZONE, kStar);
  Card script = board.Place(me, LOCATION_SZONE, kCasting);
  Card kept = board.Place(me, LOCATION_SZONE, kCurtain);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_ABYSS_SCRIPT}});
  board.Place(opponent, LOCATION_SZONE, kCurtain);
  // The opponent controls the Star once this resolves, but the question goes to me, its owner,
  // hence By(me). The offer holds my two Set Script Spells and leaves out my Trap and the
  // opponent's Set curtain.
  board.Do(opponent, [&](const Call&) { Duel::GetControl(star, opponent); })
      .By(me)
      .Yes()
      .Offering({script, kept})
      .Choose({script})
      .Resolve();
  EXPECT_FALSE(script.IsOnField());
  // Control changes a second time in the same turn, and this time no question is answered.
  board.Do(me, [&](const Call&) { Duel::GetControl(star, me); }).Resolve();
  EXPECT_TRUE(kept.IsOnField()) << "once per turn";
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_SZONE), 1);
}

TEST(AbyssActor, TheStarsOwnerMayKeepTheScript) {
  Board board;
  Card star = board.Place(me, LOCATION_MZONE, kStar);
  Card script = board.Place(me, LOCATION_SZONE, kCasting);
  board.Do(opponent, [&](const Call&) { Duel::GetControl(star, opponent); }).By(me).No().Resolve();
  EXPECT_TRUE(script.IsOnField());
}

TEST(AbyssActor, TheLinkTakesOneActorPendulum) {
  for (Plain material : {kPendulum, kActor}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Card m = board.Place(me, LOCATION_MZONE, material);
    bool pendulum = m.IsType(TYPE_PENDULUM);
    // The expected answer is read from the material itself: true for the Pendulum Actor, false for
    // the Actor that is none.
    EXPECT_EQ(board.CanSpecialSummon(link), pendulum);
  }
}

TEST(AbyssActor, TheLinkSummonsFromThePendulumZoneAndRefillsIt) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card scale = board.Place(me, LOCATION_PZONE, kBruiser);
  // This Bruiser shares its name with the card in the zone, and the Star further down is face-down
  // in the Extra Deck. That leaves the Usher as the one card that can be placed, so no Choose is
  // needed.
  board.Place(me, LOCATION_DECK, kBruiser);
  Card other = board.Place(me, LOCATION_EXTRA, kUsher, kFaceupExtra);
  board.Place(me, LOCATION_EXTRA, kStar);
  board.Activate(link).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_PZONE) && other.IsControler(me));
  // After resolution only Actors may be summoned: the monster without the set code is refused, the
  // one with it is allowed.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {})));
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, kActor)));
  // The Usher in the zone and the Bruiser in the Deck would make a fresh pair of names, so the
  // refusal comes from the effect having been used.
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(AbyssActor, TheLinkNeedsAnotherNameToPlace) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_PZONE, kBruiser);
  // Each candidate fails in one respect: this one has the same name as the card in the zone, the
  // next is face-down in the Extra Deck, the last has no Actor set code.
  board.Place(me, LOCATION_DECK, kBruiser);
  board.Place(me, LOCATION_EXTRA, kUsher);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3});
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(AbyssActor, TheLinkLocksSummonsEvenWhenNothingArrives) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card scale = board.Place(me, LOCATION_PZONE, kBruiser);
  Card other = board.Place(me, LOCATION_DECK, kUsher);
  // The card to be summoned goes back to the hand before resolution. Nothing is placed from the
  // Deck either, so placing depends on the summon, while the lock applies regardless.
  board.Activate(link).Meanwhile([&] { Duel::SendtoHand(scale, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  Card plain = board.Place(me, LOCATION_HAND, {});
  EXPECT_FALSE(board.CanSummon(plain));
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, kLink)));
  // Two turn ends lead back to my own turn, where the monster refused before can be summoned
  // again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSummon(plain));
}

TEST(AbyssActor, TheLinkSummonsEvenWhenNothingIsLeftToPlace) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card scale = board.Place(me, LOCATION_PZONE, kBruiser);
  Card other = board.Place(me, LOCATION_DECK, kUsher);
  // The only card that could refill the zone leaves after activation. It is needed to activate,
  // but the summon does not wait for it at resolution.
  board.Activate(link).Meanwhile([&] { Duel::SendtoGrave(other, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_MZONE));
}

// A direct attack for 1800 with the Bruiser in my Pendulum Zone. The board must stay the first
// member: members are initialised in order of declaration, and all the others call it.
struct Damaged {
  Board board;
  Card bruiser = board.Place(me, LOCATION_PZONE, kBruiser);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // Its ATK equals the 1800 damage, the highest value that may be fetched; the next card, at 1900,
  // lies just above the limit.
  Card cheap = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_EFFECT | TYPE_PENDULUM,
                            .setcodes = {SET_ABYSS_ACTOR},
                            .attack = 1800,
                            .scale = 2},
                           kFaceupExtra);
  Card dear = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_EFFECT | TYPE_PENDULUM,
                           .setcodes = {SET_ABYSS_ACTOR},
                           .attack = 1900,
                           .scale = 2},
                          kFaceupExtra);

  // The opponent has to be the turn player in order to attack.
  Damaged() : board({.turn_player = opponent}) {}
};

TEST(AbyssActor, TheBruiserMakesTheAttackerPayForItsDamage) {
  Damaged d;
  // The second argument picks one of the Bruiser's two effects: 0 takes the damage off the
  // attacker's ATK, here 1800 - 1800 = 0, and 1 adds an Actor to the hand.
  d.board.Attack(d.attacker).Trigger(d.bruiser, 0).Resolve();
  EXPECT_EQ(d.attacker.GetAttack(), 0);
  d.board.Attack(d.board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  EXPECT_TRUE(d.cheap.IsLocation(LOCATION_EXTRA)) << "one or the other, once per turn";
}

// The attacker loses ATK only while it is still the opponent's, face-up and in the battle; one of
// mine that the opponent attacks with is theirs for this.
TEST(AbyssActor, TheBruiserWeakensOnlyTheAttackerStillTheOpponentsInTheBattle) {
  struct Case {
    const char* name;
    // The attacker is my card but under the opponent's control, which shows that the controller
    // matters and not the owner.
    bool borrowed;
    // Runs after the trigger is on the chain and before it resolves.
    std::function<void(Card)> befalls;
    int attack;
  };
  const Case cases[] = {
      {"mine, attacking for them", true, [](Card) {}, 0},
      {"turned face-down", false, [](Card m) { Duel::ChangePosition(m, POS_FACEDOWN_DEFENSE); },
       1800},
      {"taken", false, [](Card m) { Duel::GetControl(m, me); }, 1800},
      {"banished and returned", false,
       [](Card m) {
         Duel::Remove(m, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
         // The monster is back on the opponent's field, but leaving it ended its part in the
         // battle, so its ATK stays 1800.
         Duel::ReturnToField(m);
       },
       1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board({.turn_player = opponent});
    Card bruiser = board.Place(me, LOCATION_PZONE, kBruiser);
    Card attacker = board.Place(c.borrowed ? me : opponent, LOCATION_MZONE, {.attack = 1800});
    if (c.borrowed) Duel::GetControl(attacker, opponent);
    board.Attack(attacker).Trigger(bruiser, 0).Meanwhile([&] { c.befalls(attacker); }).Resolve();
    // The damage comes before the trigger, so whatever befalls the attacker afterwards, my LP are
    // 6200.
    EXPECT_EQ(Duel::GetLP(me), 8000 - 1800);
    // Turned up again so that the ATK is read from a face-up monster, as in the other rows.
    if (attacker.IsFacedown()) Duel::ChangePosition(attacker, POS_FACEUP_ATTACK);
    EXPECT_EQ(attacker.GetAttack(), c.attack);
  }
}

TEST(AbyssActor, TheBruiserFetchesAnActorOfAtMostTheDamage) {
  Damaged d;
  // Offering pins the whole list: the card with 1800 ATK is in it, the one with 1900 is not. The
  // attacker keeps its ATK, since this effect replaces the other.
  d.board.Attack(d.attacker).Trigger(d.bruiser, 1).Offering({d.cheap}).Choose({d.cheap}).Resolve();
  EXPECT_TRUE(d.cheap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(d.board.WasShown(d.cheap, opponent));
  EXPECT_EQ(d.attacker.GetAttack(), 1800);
}

TEST(AbyssActor, TheBruiserFetchesNothingOnceItLeftThePendulumZone) {
  Damaged d;
  d.board.Attack(d.attacker)
      .Trigger(d.bruiser, 1)
      .Meanwhile([&] { Duel::Destroy(d.bruiser, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(d.cheap.IsLocation(LOCATION_EXTRA));
}

TEST(AbyssActor, TheBruiserIgnoresDamageFromItsControllersOwnAttack) {
  Board board;
  board.Place(me, LOCATION_PZONE, kBruiser);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  // The opponent takes 1800 and falls to 6200. No trigger follows, though a face-up Actor waits in
  // the Extra Deck.
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 1800})).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6200);
}

TEST(AbyssActor, TheBruiserOnTheFieldAnswersDamageToEitherPlayer) {
  for (bool mine_attacks : {true, false}) {
    Board board({.turn_player = mine_attacks ? me : opponent});
    Card bruiser = board.Place(me, LOCATION_MZONE, kBruiser, {.position = POS_FACEUP_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEUP_DEFENSE});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = mine_attacks ? 1700 : 300});
    Play play = mine_attacks ? board.Attack(mine, weak) : board.Attack(weak, mine);
    play.Trigger(bruiser).Choose({theirs}).Resolve();
    EXPECT_EQ(theirs.GetAttack(), 1800);
    EXPECT_EQ(Duel::GetLP(mine_attacks ? opponent : me), 7300);
    if (mine_attacks) {
      // The weakened monster has 1800 ATK, so 2000 against it deals 200 and 7300 becomes 7100. No
      // second trigger follows this damage.
      board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 2000}), theirs).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 7100) << "once per turn";
    }
  }
}

TEST(AbyssActor, TheBruiserSetsAScriptWhenDestroyedByBattleOrByTheOpponent) {
  struct Case {
    bool battle;
    Player by;
    Location from;
    bool offered;
  };
  // The first row names Case so that the list has an element type to deduce. In that row the
  // destroying player is not used, since a battle does the work.
  for (auto [battle, by, from, offered] : {Case{true, opponent, LOCATION_MZONE, true},
                                           {false, opponent, LOCATION_MZONE, true},
                                           {false, me, LOCATION_MZONE, false},
                                           {false, opponent, LOCATION_PZONE, false}}) {
    Board board({.turn_player = opponent});
    Card bruiser = board.Place(
        me, from, kBruiser, {.position = from == LOCATION_MZONE ? POS_FACEUP_DEFENSE : POS_NONE});
    Card script = board.Place(me, LOCATION_DECK, kScript);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    Play play = battle
                    ? board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), bruiser)
                    : board.Destroy(by, bruiser);
    if (offered) {
      play.Trigger(bruiser).Resolve();
      EXPECT_TRUE(script.IsLocation(LOCATION_SZONE) && script.IsFacedown());
    } else {
      play.Resolve();
      EXPECT_TRUE(script.IsLocation(LOCATION_DECK));
    }
  }
}

TEST(AbyssActor, TheUsherTributesAnActorForAScriptInTheGraveyard) {
  Board board;
  Card usher = board.Place(me, LOCATION_PZONE, kUsher);
  Card actor = board.Place(me, LOCATION_MZONE, kActor);
  board.Place(me, LOCATION_MZONE, {});
  Card script = board.Place(me, LOCATION_GRAVE, kScript);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  // Filled during Inspect, while the link is on the chain, and checked after the play is over.
  Effect activated;
  std::optional<OperationInfo> info;
  board.Activate(usher)
      .Inspect([&] {
        activated = Duel::GetChainInfo(1).triggering_effect;
        info = Duel::GetOperationInfo(1, CATEGORY_TOHAND);
      })
      .Resolve();
  EXPECT_EQ(activated.GetCategory(), CATEGORY_NONE);  // the return is declared, not categorised
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->cards.Equal(script));
  EXPECT_TRUE(actor.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(script.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(usher));
}

TEST(AbyssActor, TheUsherNeedsAnActorToTribute) {
  Board board;
  Card usher = board.Place(me, LOCATION_PZONE, kUsher);
  board.Place(me, LOCATION_MZONE, {});
  // A Script waits in the Graveyard, so only the tribute is missing: an Actor in the hand cannot
  // pay it, nor can a monster on the field without the set code.
  board.Place(me, LOCATION_HAND, kActor);
  board.Place(me, LOCATION_GRAVE, kScript);
  EXPECT_FALSE(board.CanActivate(usher));
}

TEST(AbyssActor, TheUshersSummonKeepsOutTheOpponentsSpellsAndTraps) {
  Board board;
  Card usher = board.Place(me, LOCATION_HAND, kUsher);
  Card trap = QuickTrap(board, /*answers=*/false);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // The Trap could begin a chain right after the summon but is held back there, while the
  // opponent's monster effect may be used. The total of 8100 is that monster's 100 alone.
  board.Summon(usher).NotYet(trap).Respond(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(board.CanActivate(trap)) << "once that chain has ended";
}

TEST(AbyssActor, TheUshersSummonInAOneLinkChainLimitsTheNextChain) {
  Board board;
  Card usher = board.Place(me, LOCATION_HAND, kUsher);
  Card trap = QuickTrap(board, /*answers=*/false);
  // The Usher arrives while a chain of one link resolves, so there is no chain to limit yet and
  // the limit must carry over to the next one. The flag under its passcode has to be gone by the
  // end.
  board.SummonByEffect(usher).NeverOffering(trap).Resolve();
  EXPECT_TRUE(usher.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(usher.HasFlagEffect(kUsher));
}

TEST(AbyssActor, TheUshersSummonInALongerChainLimitsNothing) {
  Board board;
  Card usher = board.Place(me, LOCATION_HAND, kUsher);
  Card trap = QuickTrap(board, /*answers=*/false);
  Card summoner = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Quick(summoner, LOCATION_SZONE)
      .SetOperation([usher](const Call& call) { Duel::SpecialSummon(usher, call.tp); })
      .Register();
  // The first effect does nothing and is there only to be answered, which makes the summoner link
  // 2. The Trap works only with no chain running, so its Respond comes after that chain has
  // resolved, and its 100 LP show that no limit was set.
  board.Do(me, [](const Call&) {}).Respond(summoner).Respond(trap).Resolve();
  EXPECT_TRUE(usher.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(AbyssActor, TheUsherSetsAScriptThatLeavesAtTheEndPhase) {
  Board board;
  Card usher = board.Place(me, LOCATION_MZONE, kUsher);
  Card script = board.Place(me, LOCATION_DECK, kScript);
  board.Place(me, LOCATION_DECK, kScript);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Activate(usher).Choose({script}).Resolve();
  EXPECT_TRUE(script.IsLocation(LOCATION_SZONE) && script.IsFacedown());
  EXPECT_TRUE(script.IsControler(me));
  // Another Script is still in the Deck, so the refusal is the limit on uses and not a lack of
  // cards.
  EXPECT_FALSE(board.CanActivate(usher));
  board.EndTurn().Resolve();
  EXPECT_TRUE(script.IsLocation(LOCATION_GRAVE));
}

TEST(AbyssActor, TheUshersScriptThatLeftAndCameBackStays) {
  Board board;
  Card usher = board.Place(me, LOCATION_MZONE, kUsher);
  Card script = board.Place(me, LOCATION_DECK, kScript);
  board.Activate(usher).Resolve();
  board
      .Do(me,
          [&](const Call& call) {
            // Going to the hand and being Set again puts the same card in the same zone, but it no
            // longer counts as the one the Usher Set, so the End Phase leaves it alone.
            Duel::SendtoHand(script, REASON_EFFECT);
            Duel::SSet(call.tp, script);
          })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(script.IsLocation(LOCATION_SZONE));
}

// The Bruiser's addition from the Extra Deck is declared for no player: here it is the opponent's.
TEST(AbyssActor, TheBruisersAdditionIsDeclaredForNoPlayer) {
  Board board;
  Card scale = board.Place(opponent, LOCATION_PZONE, kBruiser);
  board.Place(opponent, LOCATION_EXTRA, kPendulum, kFaceupExtra);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker)
      .Trigger(scale, 1)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
      .Resolve();
}

}  // namespace
