/*
 * Plays six cards through scripted duels and checks where cards end up, what is offered and how
 * life points and phases stand. Each test builds its own Board, or one per case, so that uses
 * already spent and cards already moved do not carry over. A play starts with a call such as
 * Activate, Attack or Banish, gathers the expected offers and choices in order, and runs to its
 * end with Resolve, which has to come before the checks. Checks of a limit first supply everything
 * else the card needs, so that a refusal points to the limit.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kPendulum = 13408726, kSpell = 14735698, kLocker = 21105106, kStopper = 25857246,
                   kSearcher = 26674724, kSupport = 27796375;

// Sets no card type, while the ritual variant below spells its type out. The race counts too: the
// support's test sets kNekrozRitual beside a card that differs from it only in having no race set.
const Plain kNekroz = {.setcodes = {SET_NEKROZ}, .race = RACE_SPELLCASTER};
const Plain kNekrozRitual = {
    .type = TYPE_MONSTER | TYPE_RITUAL, .setcodes = {SET_NEKROZ}, .race = RACE_SPELLCASTER};

// The Deck also holds a copy of the searcher itself and a Nekroz Spell, but Offering names the
// other monster alone: the name and the card type both rule a card out.
TEST(Nekroz, TheSearcherAddsAnotherNekrozMonsterOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  Card same = board.Place(me, LOCATION_DECK, kSearcher);
  Card monster = board.Place(me, LOCATION_DECK, kNekroz);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_NEKROZ}});
  board.Activate(searcher).Offering({monster}).Choose({monster}).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  // The first search took the only other monster, so a new one goes into the Deck. Without it the
  // second copy would be refused for want of a target, and the limit would go untested.
  board.Place(me, LOCATION_DECK, kNekroz);
  EXPECT_FALSE(board.CanActivate(second));
}

// Both opposing monsters stand face to face with the same effect, and only the one with an Extra
// Deck type is offered and leaves the field.
TEST(Nekroz, TheSearcherShufflesMonstersSummonedFromTheExtraDeck) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_FUSION});
  Card plain = board.Place(opponent, LOCATION_MZONE);
  board.Activate(searcher).Offering({fusion}).Choose({fusion}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
  // A fresh copy and a fresh Fusion Monster restore the starting position, so the use already made
  // this turn is what stands in the way.
  Card second = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_FUSION});
  EXPECT_FALSE(board.CanActivate(second));
}

// Its two answers share one use per turn; a Tribute for a Tribute Summon is no Tribute by an
// effect.
TEST(Nekroz, TheSupportAnswersATributeByAnEffectOrItsBanishment) {
  Board board;
  Card support = board.Place(me, LOCATION_MZONE, kSupport);
  Card ritual = board.Place(me, LOCATION_DECK, kNekrozRitual);
  // Shares type and setcode with the card to be found but has no race set, so it is the near miss
  // for the search.
  board.Place(me, LOCATION_DECK, {.type = TYPE_MONSTER | TYPE_RITUAL, .setcodes = {SET_NEKROZ}});
  board.Tribute(me, support).Trigger(support).Choose({ritual}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kSupport, 0)));
  // Placed only after the search, so that a card to send is in the Deck when the support is
  // banished. The answer still is not offered, because the Tribute has used up the turn's one use.
  Card milled = board.Place(me, LOCATION_DECK, kNekroz);
  board.Banish(me, support).NeverOffering(support).Resolve();
  // The next turn brings the use back. The answer then comes from a new copy banished from the
  // Graveyard, and it sends a card from the Deck to the Graveyard instead of adding one to the
  // hand.
  board.EndTurn().Resolve();
  Card again = board.Place(me, LOCATION_GRAVE, kSupport);
  board.Banish(me, again).Trigger(again).Choose({milled}).Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));

  Board summon;
  Card tribute = summon.Place(me, LOCATION_MZONE, kSupport);
  // Level 5 calls for one Tribute, which makes the support leave the field as a Tribute without
  // any effect.
  Card high = summon.Place(me, LOCATION_HAND, {.level = 5});
  // Gives the support something to find, so that its silence comes from the kind of Tribute and
  // not from an empty search.
  summon.Place(me, LOCATION_DECK, kNekrozRitual);
  summon.Summon(high).Choose({tribute}).NeverOffering(tribute).Resolve();
  EXPECT_TRUE(high.IsLocation(LOCATION_MZONE));
}

TEST(Nekroz, TheStopperEndsTheOpponentsBattlePhase) {
  Board board;
  Card stopper = board.Place(me, LOCATION_HAND, kStopper);
  Card cost = board.Place(me, LOCATION_GRAVE, kNekroz);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Passes the turn to the opponent, whose monster can then attack.
  board.EndTurn().Resolve();
  board.Attack(attacker).Trigger(stopper).Choose({cost}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(stopper.IsLocation(LOCATION_GRAVE));
  // Still the starting total, although 2000 points of attack were declared against an empty field:
  // the attack ended without damage.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(Duel::IsPhase(PHASE_BATTLE_START | PHASE_BATTLE_STEP | PHASE_DAMAGE));
}

// Its answer negated, the attack goes on, and the second copy is not offered for the next one.
TEST(Nekroz, TheStopperAnswersOneAttackATurnByName) {
  // The opponent is the turn player from the start, so the attacks need no EndTurn before them.
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_HAND, kStopper);
  Card second = board.Place(me, LOCATION_HAND, kStopper);
  Card cost = board.Place(me, LOCATION_GRAVE, kNekroz);
  // The first answer banishes one Nekroz card as its cost. This one stays behind, so the second
  // copy could still pay and is held back only by the limit on the name.
  board.Place(me, LOCATION_GRAVE, kNekroz);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card negator = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // A bare negating effect for the opponent, open whenever a card or effect is activated; Respond
  // uses it against the first copy.
  Quick(negator, LOCATION_MZONE, EVENT_CHAINING).Does(action::NegateEffect()).Register();
  board.Attack(attacker).Trigger(first).Choose({cost}).Respond(negator).Resolve();
  // The negated answer stops nothing, so the direct attack takes 8000 - 2000 = 6000. The second
  // attack below takes 6000 - 1000 = 5000.
  EXPECT_EQ(Duel::GetLP(me), 6000);
  board.Attack(other).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5000);
}

// The bound on the Tributes follows the Deck: 1 with 1 card or none left at resolution, 2 with
// more; an empty Deck still lets 1 monster be Tributed.
TEST(Nekroz, TheStopperDrawsForEachTribute) {
  // Here deck is the size wanted at resolution, not at activation: the 0 case starts with one card
  // and loses it while the effect waits.
  for (int deck : {0, 1, 3}) {
    Board board;
    Card stopper = board.Place(me, LOCATION_MZONE, kStopper);
    Card a = board.Place(me, LOCATION_MZONE);
    Card b = board.Place(me, LOCATION_MZONE);
    auto empty = [] {
      Duel::Remove(Duel::GetFieldGroup(me, LOCATION_DECK), POS_FACEUP, REASON_EFFECT);
    };
    // Clears the Deck first, so that it holds exactly the cards placed next and the bound on the
    // Tributes can be told from their number.
    board.Do(me, [&](const Call&) { empty(); }).Resolve();
    // Gives 1, 1 and 3 cards for the cases 0, 1 and 3. The 0 case needs its one card to be there
    // at activation.
    for (int i = 0; i < std::max(deck, 1); ++i) board.Place(me, LOCATION_DECK);
    // Counted after the setup and before the activation. The stopper acts from the field, so the
    // difference later is the number of cards drawn.
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (deck >= 2) {
      // The stopper is among the monsters offered and so may be Tributed for its own effect. With
      // 3 cards in the Deck, two Tributes draw two and leave one.
      board.Activate(stopper, 1).Offering({stopper, a, b}).Choose({a, b}).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
      EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
    } else if (deck == 1) {
      board.Activate(stopper, 1).Choose({a}).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
    } else {
      // Meanwhile empties the Deck between activation and resolution. The Tribute is still made,
      // but the hand does not grow.
      board.Activate(stopper, 1).Meanwhile(empty).Choose({a}).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
    }
    EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE)) << deck;
    // The check of the limit below is made only for the cases that drew cards.
    if (deck == 0) continue;
    // Another monster and another card in the Deck make a second use possible in every other
    // respect.
    board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_DECK);
    EXPECT_FALSE(board.CanActivate(stopper, 1)) << deck;
  }
}

// The Spell banishes Nekroz monsters of the Graveyard as Tributes; from the Graveyard it searches
// a Nekroz Spell only while the player controls no monster.
TEST(Nekroz, TheSpellTributesFromTheGraveyardAndSearches) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card grave = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_NEKROZ}, .level = 6});
  // The first choice is the monster to summon from the hand, the second is what pays for it. The
  // card from the Graveyard ends up banished.
  board.Activate(spell).Choose({searcher}).Choose({grave}).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
  // A card of this name only once per turn.
  Card again = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_NEKROZ}});
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(again));

  // A second Board, because the Spell's name has already been used on the first one.
  Board search;
  Card used = search.Place(me, LOCATION_GRAVE, kSpell);
  Card fodder = search.Place(me, LOCATION_GRAVE, kNekroz);
  Card found = search.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_NEKROZ}});
  Card monster = search.Place(me, LOCATION_MZONE);
  // The Nekroz card to banish and the Spell to find are both in place, so the monster on the field
  // is the only obstacle. Once it is sent to the Graveyard, the same activation goes through.
  EXPECT_FALSE(search.CanActivate(used, 1));
  search.SendToGrave(me, monster).Resolve();
  search.Activate(used, 1).Choose({fodder}).Choose({found}).Resolve();
  EXPECT_TRUE(used.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fodder.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

// Three monsters of different Types of the player's field, and the only summon of the turn: it
// banishes everything else on the fields and in the Graveyards, then locks the player.
TEST(Nekroz, TheLockerBanishesEverythingElse) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  Card a = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .level = 4});
  Card b = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 4});
  Card c = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND, .level = 2});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card grave = board.Place(opponent, LOCATION_GRAVE);
  // Order matters here: the summon comes first, then the locker's own trigger, which sweeps up the
  // Spell as well.
  board.Activate(spell).Choose({locker}).Choose({a, b, c}).Trigger(locker).Resolve();
  EXPECT_TRUE(locker.IsLocation(LOCATION_MZONE));
  for (Card card : {a, b, c, theirs, grave, spell}) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  // Placed after the locker's effect has resolved, so the lock also covers cards that reach the
  // hand later.
  Card later = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanSummon(later));
  // The marker of the lock covers the player's own Extra Deck, where the lock applies, and not the
  // opponent's.
  Card own_fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  Card their_fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  EXPECT_TRUE(own_fusion.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(their_fusion.IsHasEffect(CARD_CLOCK_LIZARD));

  // Two of one Type are no Tribute for it.
  Board same;
  // The Levels are 4, 4 and 2 as on the first Board, so the repeated Warrior is the only thing
  // that makes the Spell unusable.
  Card spell2 = same.Place(me, LOCATION_HAND, kSpell);
  same.Place(me, LOCATION_HAND, kLocker);
  same.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .level = 4});
  same.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .level = 4});
  same.Place(me, LOCATION_MZONE, {.race = RACE_FIEND, .level = 2});
  EXPECT_FALSE(same.CanActivate(spell2));
}

TEST(Nekroz, TheLockerStopsTheOpponentsExtraDeckInMainPhaseOne) {
  Board board;
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_NEKROZ}});
  board.Activate(locker).Choose({spell}).Resolve();
  EXPECT_TRUE(locker.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // Enters the Extra Deck after the effect has resolved and still cannot be Special Summoned: the
  // ban lies on the player and not on the cards present at the time.
  Card fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(opponent, fusion));
}

TEST(Nekroz, ThePendulumBanishesItselfAndAMonsterUntilTheEndPhase) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(pendulum, 1).Choose({target}).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  // Only the Pendulum comes back at the end of the turn; the monster banished with it stays
  // banished.
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
}

// Gone from the field before the effect resolves, it banishes nothing.
TEST(Nekroz, ThePendulumBanishesNothingOnceItHasLeft) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // The target is chosen while the Pendulum is still on the field, and Meanwhile then returns the
  // Pendulum to the hand before the link resolves.
  board.Activate(pendulum, 1)
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoHand(pendulum, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
}

TEST(Nekroz, ThePendulumAnswersABanishedNekrozCard) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_PZONE, kPendulum);
  Card own = board.Place(me, LOCATION_MZONE, kNekroz);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Banish(me, own).Trigger(pendulum).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
}

// The banished card is asked whether it is a face-up Nekroz card now, where it lies banished, and
// whether its player controlled it before.
TEST(Nekroz, ThePendulumAsksWhatTheBanishedCardIsNow) {
  // Each case sets the card's state on the field against its state once banished. The first two
  // qualify on the field and not afterwards, the third only afterwards, so a check of the wrong
  // moment fails.
  enum Banished { kFacedownAfterwards, kNekrozOnlyOnTheField, kFacedownBefore };
  for (auto [banished, offered] : {std::pair(kFacedownAfterwards, false),
                                   {kNekrozOnlyOnTheField, false},
                                   {kFacedownBefore, true}}) {
    Board board;
    Card pendulum = board.Place(me, LOCATION_PZONE, kPendulum);
    Card own = banished == kNekrozOnlyOnTheField
                   ? board.Place(me, LOCATION_MZONE, Plain{})
                   : board.Place(me, LOCATION_MZONE, kNekroz,
                                 {.position = banished == kFacedownBefore ? POS_FACEDOWN_DEFENSE
                                                                          : POS_FACEUP_ATTACK});
    if (banished == kNekrozOnlyOnTheField) {
      // Makes the card a Nekroz card only while it stays on the field: the standard resets drop
      // the effect when the card leaves, so it lies banished without the setcode.
      SingleEffect(own, EFFECT_ADD_SETCODE)
          .SetValue(SET_NEKROZ)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .RegisterOn(own);
    }
    // Present in all three cases, so a Pendulum that is not offered cannot be explained by the
    // lack of a target.
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    Position face = banished == kFacedownAfterwards ? POS_FACEDOWN : POS_FACEUP;
    // Calls Remove directly so that the case can choose the position in which the card is
    // banished.
    Play play = board.Do(me, [own, face](const Call&) { Duel::Remove(own, face, REASON_EFFECT); });
    if (offered) {
      play.Trigger(pendulum).Choose({trap}).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED)) << banished;
    } else {
      play.NeverOffering(pendulum).Resolve();
    }
  }
}

// The banished card is asked as it lies at the banishment: sent on by an earlier forced trigger's
// cost before the Pendulum is offered, it still opens it; the target banished and returned while
// the link waits is a new card and stays.
TEST(Nekroz, ThePendulumAnswersABanishmentWhoseCardHasMovedOn) {
  for (bool target_moves : {false, true}) {
    SCOPED_TRACE(target_moves ? "the target moves on" : "the banished card moves on");
    Board board;
    Card pendulum = board.Place(me, LOCATION_PZONE, kPendulum);
    Card own = board.Place(me, LOCATION_MZONE, kNekroz);
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    if (!target_moves) {
      // A forced trigger on the same banishment, whose cost moves the card on before the Pendulum
      // gets its turn. The Pendulum later banishes the trap, which is the same event again; the
      // limit of 1 keeps this trigger from running twice.
      ForcedTrigger(board.Place(me, LOCATION_MZONE), LOCATION_MZONE, EVENT_REMOVE)
          .SetCountLimit(1)
          .SetCost([own](const Call& call) {
            // The cost is also called as a probe, to see whether it can be paid. The card may move
            // only on the real payment, so a probe just answers true.
            if (!call.IsProbe()) Duel::SendtoGrave(own, REASON_COST | REASON_RETURN);
            return true;
          })
          .SetOperation([](const Call&) {})
          .Register();
    }
    board.Banish(me, own)
        .Trigger(pendulum)
        .Choose({trap})
        .Meanwhile([&] {
          if (target_moves) BanishAndReturn(trap);
        })
        .Resolve();
    // With the target moving, own stays banished and the trap is back on the field; otherwise own
    // is in the Graveyard and the trap is banished.
    EXPECT_EQ(own.IsLocation(LOCATION_GRAVE), !target_moves);
    EXPECT_EQ(trap.IsLocation(LOCATION_REMOVED), !target_moves);
  }
}

TEST(Nekroz, MonstersDestroyedByNekrozInBattleAreBanished) {
  Board board;
  board.Place(me, LOCATION_MZONE, kPendulum);
  // The attacker is a different Nekroz monster from the Pendulum, so the effect has to reach
  // beyond the card that carries it.
  Card attacker = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NEKROZ}, .attack = 3000});
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker, target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
}

}  // namespace
