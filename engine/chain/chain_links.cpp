/*
 * Turns link numbers into links, hands out the ids that tie cards to links, and keeps links
 * outside the chain for continuous effects. Numbers count from 1, while 0 is settled by who is
 * acting and which link is in question. Reading goes through FindLink; LinkToWrite is stricter and
 * gives null for 0 during a probe.
 */
#include "chain_links.h"

#include "game.h"

namespace engine {
namespace {

ChainLink* RunningUnchainedLink() {
  std::deque<ChainLink>& unchained = game().chain.unchained;
  bool running = !unchained.empty() && unchained.back().effect() == game().actor.effect;
  return running ? &unchained.back() : nullptr;
}

}  // namespace

ChainLink* FindLink(int number) {
  ChainState& chain = game().chain;
  int count = static_cast<int>(chain.links.size());
  if (number == 0) {
    if (ChainLink* own = RunningUnchainedLink()) return own;
    number = chain.link_in_question ? chain.link_in_question : count;
  }
  return number >= 1 && number <= count ? &chain.links[number - 1] : nullptr;
}

ChainLink* LinkToWrite(int number) {
  if (number != 0) return FindLink(number);
  if (game().consulting > 0) return nullptr;
  Effect acting = game().actor.effect;
  if (acting && (acting->type & EFFECT_TYPE_CONTINUOUS)) return RunningUnchainedLink();
  return FindLink(0);
}

int NewChainId() { return ++game().chain.last_id; }

UnchainedLink::UnchainedLink(Effect effect, Player player) {
  ChainLink& link = game().chain.unchained.emplace_back();
  link.info.chain_id = NewChainId();
  link.info.triggering_effect = effect;
  link.info.triggering_player = player;
  link.card = effect.GetHandler();
  if (link.card) Relate(link.card, link);
}

// Removes the last unchained link, whichever it is, so these scopes must end in the reverse order
// of their making.
UnchainedLink::~UnchainedLink() {
  std::deque<ChainLink>& unchained = game().chain.unchained;
  EndRelations(unchained.back());
  unchained.pop_back();
}

}  // namespace engine
